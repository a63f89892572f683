/*
 * Measures from start_ while running, and returns the reading frozen in stoppedAt_ once stopped.
 */
#include "engine/core/Stopwatch.h"

namespace engine {

void SteadyStopwatch::Restart() {
    stoppedAt_ = Clock::duration::zero();
    start_ = Clock::now();
    running_ = true;
}

void SteadyStopwatch::Stop() {
    // A second Stop keeps the first reading instead of extending it.
    if (!running_) return;
    stoppedAt_ = Clock::now() - start_;
    running_ = false;
}

std::int64_t SteadyStopwatch::ElapsedMilliseconds() const {
    const auto elapsed = running_ ? Clock::now() - start_ : stoppedAt_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

}  // namespace engine
