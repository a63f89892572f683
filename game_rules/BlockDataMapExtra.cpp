/*
 * Builds maps by size, by copy, from stored grids or from an integer matrix, and resets extras as
 * cells are freed. The base classes size and check the grids; the copy constructor then carries
 * the extras over itself. ClearRowSet and ClearColumnSet call back into OnUnsetPos for each cell
 * they free.
 */
#include "game_rules/BlockDataMapExtra.h"

#include <utility>

namespace Velmora::scripts::GameLogic {

BlockDataMapExtra::BlockDataMapExtra(int width, int height) : BlockDataMapT(width, height) {}

BlockDataMapExtra::BlockDataMapExtra(const BoolGrid& matrix) : BlockDataMapT(matrix) {}

BlockDataMapExtra::BlockDataMapExtra(const BlockDataMapExtra& other) : BlockDataMapT(other.Grid()) {
    RestoreExtData(other);
    // Must be set explicitly: the grid constructor has already turned the flag on, and
    // RestoreExtData copies records but not the flag.
    SetHasExtData(other.HasExtData());
}

BlockDataMapExtra::BlockDataMapExtra(int width, int height, BoolGrid grid,
                                     std::optional<ColorGrid> colors,
                                     std::optional<ExtGrid> extData)
    : BlockDataMapT(width, height, std::move(grid), std::move(colors), std::move(extData)) {}

BlockDataMapExtra BlockDataMapExtra::FromGrids(int width, int height, BoolGrid grid,
                                               std::optional<ColorGrid> colors,
                                               std::optional<ExtGrid> extData) {
    return BlockDataMapExtra(width, height, std::move(grid), std::move(colors), std::move(extData));
}

BoolGrid BlockDataMapExtra::IntMatrixToBool(const std::optional<IntGrid>& matrix) {
    if (!matrix) return BoolGrid(0, 0);
    BoolGrid grid(matrix->Width(), matrix->Height());
    for (int x = 0; x < matrix->Width(); ++x) {
        for (int y = 0; y < matrix->Height(); ++y) {
            if (matrix->At(x, y) > 0) grid.Set(x, y, true);
        }
    }
    return grid;
}

bool BlockDataMapExtra::FindEmptyRowPoints(std::vector<std::vector<Vector2Int>>& emptyRows) const {
    emptyRows = {};
    for (int y = 0; y < Height(); ++y) {
        std::vector<Vector2Int> row;
        for (int x = 0; x < Width(); ++x) {
            if (!Grid().At(x, y)) row.emplace_back(x, y);
        }
        // Full rows are skipped, so an index here is not a board row: with row 0 full and a gap in
        // row 1, emptyRows[0] holds points with y = 1.
        if (!row.empty()) emptyRows.push_back(std::move(row));
    }
    return !emptyRows.empty();
}

void BlockDataMapExtra::OnUnsetPos(Vector2Int cell) {
    // SetExt also turns HasExtData() on, even for a map that had no extras.
    SetExt(cell, BlockGameDataExtra{});
}

}  // namespace Velmora::scripts::GameLogic
