#pragma once

#include "screens/effects/ILineClearBoard.h"

namespace Velmora::scripts::UI {

class GameBoard;

// The board view as the line-clear presentation sees it.
class GameLineClearBoard final : public GameEffect::ILineClearBoard {
  public:
    explicit GameLineClearBoard(GameBoard& board) : board_(board) {}

    GameLogic::Vector2Int BoardSize() const override;
    std::optional<engine::Vector3> CellWorldPosition(GameLogic::Vector2Int cell) const override;
    bool RemoveBlock(GameLogic::Vector2Int cell) override;

  private:
    GameBoard& board_;
};

}  // namespace Velmora::scripts::UI
