#pragma once

#include "game_rules/game/GameContext.h"

namespace Velmora::scripts::AppShell {

// Where the screens find the services a game is made with. The application installs the
// context once its services exist and clears it before they go; null before and after.
class GameRulesContext {
  public:
    static GameLogic::GameContext* Current() { return current_; }
    static void Install(GameLogic::GameContext* context) { current_ = context; }

  private:
    static inline GameLogic::GameContext* current_ = nullptr;
};

}  // namespace Velmora::scripts::AppShell
