#pragma once

#include "game_rules/events/BlockGameEventArgs.h"

#include <cstdint>

namespace Velmora::scripts::Events {

// An ended game was revived and plays on with the revival set.
class GameRevivalEventArgs final
    : public GameFramework::EventArgsOf<GameRevivalEventArgs, BlockGameEventArgs> {
  public:
    std::int32_t Score = 0;

    void Clear() override {
        BlockGameEventArgs::Clear();
        Score = 0;
    }
};

}  // namespace Velmora::scripts::Events
