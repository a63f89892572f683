#pragma once

#include "game_rules/events/BlockGameEventArgs.h"

#include <cstdint>

namespace Velmora::scripts::Events {

// A block group was placed on the board.
class GamePlaceBlockEventArgs final
    : public GameFramework::EventArgsOf<GamePlaceBlockEventArgs, BlockGameEventArgs> {
  public:
    std::int32_t PlayTimes = 0;        // Classic games counted before this one
    std::int32_t Score = 0;            // Classic: the score including this placement's points
    std::int32_t PlaceBlockCount = 0;  // placements of the game, this one included

    void Clear() override {
        BlockGameEventArgs::Clear();
        PlayTimes = 0;
        Score = 0;
        PlaceBlockCount = 0;
    }
};

}  // namespace Velmora::scripts::Events
