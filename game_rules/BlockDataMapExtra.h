#pragma once

#include "game_rules/BlockDataElement.h"
#include "game_rules/BlockDataMapT.h"

#include <concepts>
#include <optional>
#include <vector>

namespace Velmora::scripts::GameLogic {

// Anything cells can be added to: std::set, std::unordered_set, an insertion-ordered set.
template <typename S>
concept CellSet = requires(S set, Vector2Int cell) {
    set.insert(cell);
};

// The map type the whole game uses: the board, every block shape, a level's prepared board and
// the board of a saved game. Each cell's extra record carries the treasure lying on it; clearing
// a cell for play takes its treasure away with it.
class BlockDataMapExtra : public BlockDataMapT<BlockGameDataExtra> {
  public:
    using ExtGrid = BlockDataMapT<BlockGameDataExtra>::ExtGrid;

    // No grids; for readers only.
    BlockDataMapExtra() = default;
    BlockDataMapExtra(int width, int height);
    explicit BlockDataMapExtra(const BoolGrid& matrix);

    // The game's copy: the other map's size, occupancy bits and extras (or their absence); every
    // colour None, a fresh scratch grid. Snapshots store such a copy of the board, and the template
    // store hands out such copies of shapes. The copy keeps the other map's choice of path.
    BlockDataMapExtra(const BlockDataMapExtra& other);
    // Assignment would have to pick between the game's copy and a full one; neither is needed.
    BlockDataMapExtra& operator=(const BlockDataMapExtra&) = delete;
    BlockDataMapExtra(BlockDataMapExtra&&) noexcept = default;
    BlockDataMapExtra& operator=(BlockDataMapExtra&&) noexcept = default;

    // A map from stored grids (the JSON reader's road). Width and Height as stored must equal
    // the grid's lengths, and the colour and extra grids, when given, must have the same size;
    // otherwise std::invalid_argument. Missing colours leave HasColorMap() false; missing
    // extras are all defaults and leave HasExtData() false. TotalCount is Width x Height.
    static BlockDataMapExtra FromGrids(int width, int height, BoolGrid grid,
                                       std::optional<ColorGrid> colors,
                                       std::optional<ExtGrid> extData);

    // A cell is set where the integer is above 0; no matrix gives a 0 x 0 grid.
    static BoolGrid IntMatrixToBool(const std::optional<IntGrid>& matrix);

    // Rows top-down, each the list of its free cells by ascending x; rows without a free cell
    // are left out. emptyRows is replaced by a new list. True when it holds a row.
    bool FindEmptyRowPoints(std::vector<std::vector<Vector2Int>>& emptyRows) const;

    // Add occupied cells to a set the caller owns (never removing anything): one row, one
    // column, or the whole map (x outer, y inner).
    template <CellSet S>
    void GetRowSet(int rowIndex, S& set) const {
        for (int x = 0; x < Width(); ++x) {
            if (HasSet(Vector2Int(x, rowIndex))) set.insert(Vector2Int(x, rowIndex));
        }
    }
    template <CellSet S>
    void GetColSet(int colIndex, S& set) const {
        for (int y = 0; y < Height(); ++y) {
            if (HasSet(Vector2Int(colIndex, y))) set.insert(Vector2Int(colIndex, y));
        }
    }
    template <CellSet S>
    void GetAllHasSet(S& set) const {
        for (int x = 0; x < Width(); ++x) {
            for (int y = 0; y < Height(); ++y) {
                if (Grid().At(x, y)) set.insert(Vector2Int(x, y));
            }
        }
    }

  protected:
    // A freed cell loses its treasure.
    void OnUnsetPos(Vector2Int cell) override;

  private:
    BlockDataMapExtra(int width, int height, BoolGrid grid, std::optional<ColorGrid> colors,
                      std::optional<ExtGrid> extData);
};

}  // namespace Velmora::scripts::GameLogic
