#pragma once

#include "game_rules/ports/SoundType.h"

#include <cstdint>

namespace Velmora::scripts::GameLogic {

// The sound component as the rules use it (SoundManagerComponent).
class ISoundManager {
  public:
    virtual ~ISoundManager() = default;

    // Plays the kind's effect for the current theme and returns its sound id; 0 and nothing
    // played for None, when muted, or without an audio row. A duration above 0 plays at most
    // that many seconds of the clip; the rules pass -1 (the whole clip).
    virtual std::int32_t PlaySound(SoundType soundType, float duration) = 0;
};

}  // namespace Velmora::scripts::GameLogic
