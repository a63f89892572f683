#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// A millisecond stopwatch, the measure of every time budget in the game (look-ahead searches,
// timed requests). Behind an interface so that tests can decide exactly when a budget runs out.
class IStopwatch {
  public:
    virtual ~IStopwatch() = default;

    // Zero, and running.
    virtual void Restart() = 0;
    // Halts the measure: the reading stays what it was at this moment until the next Restart.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    // Whole milliseconds measured, truncated.
    virtual std::int64_t ElapsedMilliseconds() const = 0;
};

// The real one, on the monotonic clock: a change of the wall clock never ends a budget early.
// Made stopped at zero.
class SteadyStopwatch final : public IStopwatch {
  public:
    void Restart() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    std::int64_t ElapsedMilliseconds() const override;

  private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_{};
    Clock::duration stoppedAt_{};
    bool running_ = false;
};

}  // namespace engine
