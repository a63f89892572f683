#pragma once

#include "game_rules/events/BlockGameEventArgs.h"

namespace Velmora::scripts::Events {

// A game reached its Started state, new or resumed from its saved game.
class GameStartEventArgs final
    : public GameFramework::EventArgsOf<GameStartEventArgs, BlockGameEventArgs> {
  public:
    bool IsNew = false;  // began without a saved game

    void Clear() override {
        BlockGameEventArgs::Clear();
        IsNew = false;
    }
};

}  // namespace Velmora::scripts::Events
