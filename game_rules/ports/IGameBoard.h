#pragma once

#include "engine/async/Task.h"
#include "game_rules/BlockColor.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/ports/IBlockGroup.h"
#include "game_rules/ports/IDragContainer.h"
#include "game_rules/ports/IUIBlockPiece.h"
#include "game_rules/ports/Vector2.h"

#include <functional>
#include <optional>
#include <span>

namespace Velmora::scripts::GameLogic {

// The board view (GameBoard): cell views, the pieces on them, the previews of a drag and the
// container of a dragged group. Cells are (column, row) as in the board model.
class IGameBoard {
  public:
    virtual ~IGameBoard() = default;

    // Builds the cell views of a board of size (columns, rows); completes once all exist.
    virtual engine::Task<void> Init(Vector2Int size) = 0;

    // Puts the piece on the cell and records it there. A cell the view lacks throws
    // "GameBoard - SetBlock failed. cell not found:{0}".
    virtual void SetBlock(IUIBlockPiece& piece, Vector2Int cell) = 0;
    // When the piece is the one recorded at its cell: hides it, gives it back to its pool,
    // forgets it and returns true; otherwise false and nothing changes.
    virtual bool RemoveBlock(IUIBlockPiece& piece) = 0;
    virtual std::optional<std::reference_wrapper<IUIBlockPiece>> GetBlockByPos(
        Vector2Int cell) const = 0;
    // Gives every cell view and piece view back to their pools and forgets them.
    virtual void Clear() = 0;

    // The cell whose rectangle holds the world point (seen through the main camera); none in
    // the gaps between cells and off the board.
    virtual std::optional<Vector2Int> TryGetOverCellPos(Vector2 worldPosition) const = 0;

    // Ghost pieces of the group's colour on the listed cells, and their removal.
    virtual void ShowSetupBlockPreview(const IBlockGroup& blockGroup,
                                       std::span<const Vector2Int> cellPoints) = 0;
    virtual void ClearPreviewBlocks() = 0;
    // Recolours the pieces on the cells (the lines a drop would complete), and the undoing.
    virtual void ShowFullRowAndColumnPreview(std::span<const Vector2Int> cellPoints,
                                             BlockColor color) = 0;
    virtual void ClearFullPreviewCells() = 0;

    // `blockDragContainer`.
    virtual IDragContainer& BlockDragContainer() = 0;
};

}  // namespace Velmora::scripts::GameLogic
