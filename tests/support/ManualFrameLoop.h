#pragma once

#include <cstdint>

#include "engine/core/FrameLoop.h"
#include "engine/core/ManualClock.h"

namespace test_support {

// The real frame loop on a clock that moves only when a test steps it.
struct ManualFrameLoop {
    engine::ManualClock clock;
    engine::FrameLoop loop{clock};

    void Step(engine::Duration step) {
        clock.Advance(step);
        loop.Tick();
    }
    void Steps(int frames, engine::Duration step) {
        for (int i = 0; i < frames; ++i)
            Step(step);
    }
    std::int64_t Frame() const { return loop.GetTime().FrameCount(); }
    engine::Scheduler& Scheduler() { return loop.GetScheduler(); }
};

}  // namespace test_support
