#pragma once

#include <cstdint>

#include "engine/core/IClock.h"

namespace engine {

// The time of the current frame, as the game reads it. Scaled time follows the time scale
// (game play, effects); unscaled time follows the clock (UI waits, network time-outs).
// Both start at 0 before the first frame; FrameCount is 0 until the first frame runs.
class Time {
  public:
    // Seconds, for the game's per-frame code.
    double DeltaTime() const;
    double UnscaledDeltaTime() const;
    double TimeSinceStart() const;
    double UnscaledTimeSinceStart() const;

    // Whole nanoseconds, for the engine's timers.
    Duration Elapsed() const { return elapsed_; }
    Duration UnscaledElapsed() const { return unscaledElapsed_; }

    double TimeScale() const { return timeScale_; }
    // 0 pauses scaled time; throws std::invalid_argument for a negative or non-finite scale.
    void SetTimeScale(double scale);

    std::int64_t FrameCount() const { return frameCount_; }

    // Starts the next frame, unscaledDelta after the previous one.
    void Advance(Duration unscaledDelta);

  private:
    Duration delta_{};
    Duration unscaledDelta_{};
    Duration elapsed_{};
    Duration unscaledElapsed_{};
    double timeScale_ = 1.0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
