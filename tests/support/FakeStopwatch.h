#pragma once

#include "engine/core/Stopwatch.h"

#include <cstdint>

namespace testing_support {

// A stopwatch whose time moves only when the test says so: by Advance, or by a fixed step that
// every reading adds before it answers (readings step, 2 step, ... after a Restart), so a test
// can let a budget run out at an exact reading. A stopped fake keeps its reading like the real
// one. It counts readings and restarts so tests can pin where a search looks at the time.
class FakeStopwatch final : public engine::IStopwatch {
  public:
    explicit FakeStopwatch(std::int64_t stepPerReading = 0) : step_(stepPerReading) {}

    void Advance(std::int64_t milliseconds) {
        if (running_) elapsed_ += milliseconds;
    }

    void Restart() override {
        elapsed_ = 0;
        running_ = true;
        ++restarts_;
    }
    void Stop() override { running_ = false; }
    bool IsRunning() const override { return running_; }
    std::int64_t ElapsedMilliseconds() const override {
        ++readings_;
        if (running_) elapsed_ += step_;
        return elapsed_;
    }

    int Readings() const { return readings_; }
    int Restarts() const { return restarts_; }

  private:
    std::int64_t step_;
    mutable std::int64_t elapsed_ = 0;
    mutable int readings_ = 0;
    int restarts_ = 0;
    bool running_ = false;
};

}  // namespace testing_support
