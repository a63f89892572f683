#pragma once

#include "engine/async/Task.h"
#include "game_rules/ports/IBlockTreasure.h"
#include "game_rules/ports/IGameItemPool.h"

namespace Velmora::scripts::UI {

class GameBoardCell;

// The view pools the board, the group views and the pieces draw from: the rules' pieces and
// markers, plus the cell sockets and the return of markers. The pools keep every view they
// hand out; a view goes back with Release, which runs its OnRelease hook.
class IGameViewPool : public GameLogic::IGameItemPool {
  public:
    using GameLogic::IGameItemPool::Release;

    // A cell view from the cell pool; complete when returned, failed when the pool cannot make
    // one.
    virtual engine::Task<GameBoardCell*> GetGameBoardCell() = 0;
    virtual void Release(GameBoardCell& cell) = 0;
    virtual void Release(GameLogic::IBlockTreasure& treasure) = 0;
};

}  // namespace Velmora::scripts::UI
