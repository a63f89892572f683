/*
 * Stands in for the game's sound service without playing anything: requests pile up in one public
 * list, which Count searches by type.
 */
#pragma once

#include "game_rules/ports/ISoundManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace test_support {

// A sound service that keeps every request: kind and duration, in order.
class RecordingSound final : public Velmora::scripts::GameLogic::ISoundManager {
  public:
    using SoundType = Velmora::scripts::Constant::SoundType;
    struct Played {
        SoundType type;
        float duration;
    };

    // Returns the list's new size, so on a fresh object the first request yields 1 and the second
    // 2.
    std::int32_t PlaySound(SoundType type, float duration) override {
        played.push_back({type, duration});
        return static_cast<std::int32_t>(played.size());
    }
    int Count(SoundType type) const {
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [type](const Played& p) { return p.type == type; }));
    }

    std::vector<Played> played;
};

}  // namespace test_support
