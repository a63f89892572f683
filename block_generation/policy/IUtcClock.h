#pragma once

#include <chrono>

namespace Velmora::scripts::BlockGenerate {

// The wall clock the default policy's timers run on. It keeps running while the game is paused
// or in the background, which is why those timers use it and not the game's time. Injected so
// that tests move it by hand.
class IUtcClock {
  public:
    virtual ~IUtcClock() = default;

    virtual std::chrono::system_clock::time_point UtcNow() const = 0;

    // The system's clock.
    static const IUtcClock& System();
};

}  // namespace Velmora::scripts::BlockGenerate
