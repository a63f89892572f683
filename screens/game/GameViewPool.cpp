/*
 * Forwards every request to the borrowed pool component, which must outlive this object, and
 * caches nothing.
 */
#include "screens/game/GameViewPool.h"

#include "app_shell/pool/GameItemPoolComponent.h"
#include "screens/game/BlockTreasure.h"
#include "screens/game/GameBoardCell.h"

namespace Velmora::scripts::UI {

GameLogic::IUIBlockPiece& GameViewPool::GetItemBlock() {
    return pools_.GetItemBlock();
}

void GameViewPool::Release(GameLogic::IUIBlockPiece& piece) {
    pools_.Release(piece);
}

GameLogic::IBlockTreasure& GameViewPool::GetBlockTreasure() {
    return pools_.GetBlockTreasure();
}

engine::Task<GameBoardCell*> GameViewPool::GetGameBoardCell() {
    // The task is handed on without being awaited, so a failure in it surfaces at the caller's
    // co_await, as in GameBoard::CreateCell.
    return pools_.GetGameBoardCell<GameBoardCell>();
}

void GameViewPool::Release(GameBoardCell& cell) {
    pools_.BlockCellPool.Release(cell);
}

void GameViewPool::Release(GameLogic::IBlockTreasure& treasure) {
    pools_.BlockTreasurePool.Release(treasure);
}

}  // namespace Velmora::scripts::UI
