#pragma once

#include "screens/game/IGameViewPool.h"

namespace Velmora::scripts::FrameworkComponents {
class GameItemPoolComponent;
}

namespace Velmora::scripts::UI {

// The game's item pools as the board and group views see them: pieces and markers through the
// rules' port, cells and the return of markers through the pools that hold them.
class GameViewPool final : public IGameViewPool {
  public:
    explicit GameViewPool(FrameworkComponents::GameItemPoolComponent& pools) : pools_(pools) {}

    GameLogic::IUIBlockPiece& GetItemBlock() override;
    void Release(GameLogic::IUIBlockPiece& piece) override;
    GameLogic::IBlockTreasure& GetBlockTreasure() override;
    engine::Task<GameBoardCell*> GetGameBoardCell() override;
    void Release(GameBoardCell& cell) override;
    void Release(GameLogic::IBlockTreasure& treasure) override;

  private:
    FrameworkComponents::GameItemPoolComponent& pools_;
};

}  // namespace Velmora::scripts::UI
