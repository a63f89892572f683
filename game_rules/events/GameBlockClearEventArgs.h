#pragma once

#include "game_rules/events/BlockGameEventArgs.h"

#include <cstdint>

namespace Velmora::scripts::Events {

// A turn cleared at least one full row or column.
class GameBlockClearEventArgs final
    : public GameFramework::EventArgsOf<GameBlockClearEventArgs, BlockGameEventArgs> {
  public:
    std::int32_t CurrentScore = 0;  // the score including this turn's points
    std::int32_t ClearCount = 0;    // cleared rows plus cleared columns
    std::int32_t ComboCount = 0;    // the combo as this turn raised it
    std::int32_t PlayTimes = 0;     // Classic games counted before this one

    void Clear() override {
        BlockGameEventArgs::Clear();
        CurrentScore = 0;
        ClearCount = 0;
        ComboCount = 0;
        PlayTimes = 0;
    }
};

}  // namespace Velmora::scripts::Events
