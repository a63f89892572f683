#pragma once

#include "game_rules/game/GameContext.h"
#include "screens/game/BoardLineClear.h"

#include <functional>

namespace Velmora::scripts::UI {

class IGameViewPool;
class TreasureCollectEffect;
class UIGamePopScore;

// What the application hands the game screens when it registers their factories: the pools
// their board, groups and pieces draw from, and the services every new game is made with.
// Everything is borrowed from the application and outlives every screen.
struct GameScreenServices {
    IGameViewPool* ViewPool = nullptr;
    // The context of one new game (event bus, sound, account, pools, generators, remote
    // numbers); called once per game. The screen plays its own sounds through it too.
    std::function<GameLogic::GameContext()> MakeGameContext;
    // A score pop from its pool, set to go back there when its show ends; none skips the pop.
    std::function<UIGamePopScore*()> TakePopScore;
    // How the screens show their line clears.
    LineClearStyle LineClear = LineClearStyle::Serial;
    // A treasure flight icon from its pool, set to go back there when released; none skips
    // that flight (the treasure still counts).
    std::function<TreasureCollectEffect*()> TakeTreasureEffect;
};

}  // namespace Velmora::scripts::UI
