#pragma once

#include "engine/core/IClock.h"

namespace engine {

// A clock that moves only when told: tests and tools step the game's time frame by frame.
class ManualClock final : public IClock {
  public:
    explicit ManualClock(Duration start = Duration::zero()) : now_(start) {}

    Duration Now() const override { return now_; }

    // Throws std::invalid_argument for a negative step: the clock must stay monotonic.
    void Advance(Duration step);
    void AdvanceSeconds(double seconds);

  private:
    Duration now_;
};

}  // namespace engine
