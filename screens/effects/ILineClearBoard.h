#pragma once

#include "engine/math/Vector3.h"
#include "game_rules/Vector2Int.h"

#include <optional>

namespace Velmora::scripts::GameEffect {

// What a line-clear presentation needs of the board view (GameBoard): its extent, where its
// cells are, and taking the piece off a cell. Cells are (column, row) as in the board model.
class ILineClearBoard {
  public:
    virtual ~ILineClearBoard() = default;

    // (column count, row count).
    virtual GameLogic::Vector2Int BoardSize() const = 0;
    // The world position of the cell's view; none off the board.
    virtual std::optional<engine::Vector3> CellWorldPosition(GameLogic::Vector2Int cell) const = 0;
    // Hides the piece on the cell and gives it back to its pool; false for an empty cell.
    virtual bool RemoveBlock(GameLogic::Vector2Int cell) = 0;
};

}  // namespace Velmora::scripts::GameEffect
