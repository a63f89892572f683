/*
 * Reads std::chrono::steady_clock and converts the reading to whole nanoseconds.
 */
#include "engine/core/SteadyClock.h"

namespace engine {

Duration SteadyClock::Now() const {
    return std::chrono::duration_cast<Duration>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace engine
