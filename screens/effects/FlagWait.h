#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Velmora::scripts::GameEffect {

// Looks at the flag once a frame (yielding between looks) and ends once it is set: how the
// clear presentations answer their waits. The flag must outlive the wait; the token ends it
// with TaskCanceled.
engine::Task<void> WaitForFlag(const bool* flag, engine::CancellationToken token);

}  // namespace Velmora::scripts::GameEffect
