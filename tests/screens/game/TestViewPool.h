#pragma once

#include "engine/scene/GameObject.h"
#include "screens/game/IGameViewPool.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Velmora::scripts::UI {
class BlockTreasure;
class GameBoardCell;
class UIBlockPiece;
}  // namespace Velmora::scripts::UI

namespace screens_test {

using namespace Velmora::scripts;

// Item pools over the view templates, as the game's pool component keeps them: a view is built
// only when none is free, handed out with OnAcquire, and given back with OnRelease, inactive
// under the pool's container.
class TestViewPool final : public UI::IGameViewPool {
  public:
    explicit TestViewPool(engine::GameObject& container) : container_(&container) {}

    GameLogic::IUIBlockPiece& GetItemBlock() override;
    void Release(GameLogic::IUIBlockPiece& piece) override;
    GameLogic::IBlockTreasure& GetBlockTreasure() override;
    engine::Task<UI::GameBoardCell*> GetGameBoardCell() override;
    void Release(UI::GameBoardCell& cell) override;
    void Release(GameLogic::IBlockTreasure& treasure) override;

    // Views of each kind built so far, and how many are handed out now.
    std::size_t PiecesBuilt() const { return pieces_.size(); }
    std::size_t PiecesInUse() const { return pieces_.size() - freePieces_.size(); }
    std::size_t CellsBuilt() const { return cells_.size(); }
    std::size_t CellsInUse() const { return cells_.size() - freeCells_.size(); }
    std::size_t TreasuresInUse() const { return treasures_.size() - freeTreasures_.size(); }
    const std::vector<UI::UIBlockPiece*>& Pieces() const { return pieces_; }
    engine::GameObject& Container() const { return *container_; }

    // Cells fail to build while set (a missing template).
    bool failCells = false;

  private:
    engine::GameObject* container_;
    std::vector<UI::UIBlockPiece*> pieces_, freePieces_;
    std::vector<UI::GameBoardCell*> cells_, freeCells_;
    std::vector<UI::BlockTreasure*> treasures_, freeTreasures_;
};

}  // namespace screens_test
