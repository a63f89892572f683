/*
 * Forwards to a borrowed GameBoard, which must outlive this object, and keeps no state of its own.
 */
#include "screens/game/GameLineClearBoard.h"

#include "screens/game/GameBoard.h"
#include "screens/game/GameBoardCell.h"

namespace Velmora::scripts::UI {

GameLogic::Vector2Int GameLineClearBoard::BoardSize() const {
    return {board_.ColumnCount(), board_.RowCount()};
}

std::optional<engine::Vector3> GameLineClearBoard::CellWorldPosition(
    GameLogic::Vector2Int cell) const {
    const GameBoardCell* view = board_.GetCellByIndex2D(cell);
    // None off the board, and also for a cell whose view Init is still waiting for.
    if (!view) return std::nullopt;
    return view->Position();
}

bool GameLineClearBoard::RemoveBlock(GameLogic::Vector2Int cell) {
    return board_.RemoveBlock(cell);
}

}  // namespace Velmora::scripts::UI
