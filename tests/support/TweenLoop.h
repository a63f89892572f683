#pragma once

#include <cstdint>

#include "engine/core/DurationConversion.h"
#include "engine/tween/TweenManager.h"
#include "support/ManualFrameLoop.h"

namespace test_support {

// The frame loop on a hand-stepped clock with a tween manager on it, as the game has them.
struct TweenLoop {
    explicit TweenLoop(std::uint64_t seed = engine::tween::TweenManager::kDefaultSeed)
        : tweens(frames.loop, seed) {}

    void Step(double seconds) { frames.Step(engine::FromSeconds(seconds)); }
    void Steps(int count, double seconds) {
        for (int i = 0; i < count; ++i)
            Step(seconds);
    }
    std::int64_t Frame() const { return frames.Frame(); }

    ManualFrameLoop frames;
    engine::tween::TweenManager tweens;
};

}  // namespace test_support
