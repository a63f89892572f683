#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/IClock.h"

namespace engine {

// Waits on the current scheduler, resumed by the frame loop. A wait of d that starts in a
// frame at time t resumes in the first frame whose time is t + d or later (a frame exactly at
// t + d counts); a span of 0 or less completes at once without waiting for a frame.
// With a cancelled token the wait throws TaskCanceled instead, at once or when cancelled.
// Without a scheduler on this thread the task fails with std::logic_error; seconds that are
// not a number throw std::invalid_argument. Spans too long to represent wait forever.
//
// Write milliseconds as Delay(std::chrono::milliseconds(500)) or Delay(500ms).

// Game time: follows the time scale, stands still while it is 0.
Task<void> Delay(Duration span, CancellationToken token = {});
Task<void> DelaySeconds(double seconds, CancellationToken token = {});

// Clock time: ignores the time scale.
Task<void> DelayUnscaled(Duration span, CancellationToken token = {});
Task<void> DelayUnscaledSeconds(double seconds, CancellationToken token = {});

// Resumes in the next frame, never in the frame it was awaited in.
Task<void> NextFrame(CancellationToken token = {});

}  // namespace engine
