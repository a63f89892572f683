#pragma once

#include <chrono>

namespace engine {

// Every span of time the engine measures or waits for. Whole nanoseconds, so a wait that
// ends exactly on a frame's time is not lost to rounding.
using Duration = std::chrono::nanoseconds;

// Where the frame loop reads the time. Injected, so tests and headless runs step time by
// hand and a long wait (a 168-hour challenge) costs nothing to test.
class IClock {
  public:
    virtual ~IClock() = default;

    // Monotonic: never goes back. Only differences between readings mean anything.
    virtual Duration Now() const = 0;
};

}  // namespace engine
