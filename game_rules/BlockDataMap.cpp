/*
 * Holds a board as a grid of filled cells plus a colour grid of the same size, and answers where
 * shapes fit, which lines are full and how ragged the filling is. Cells are addressed as x
 * (column), y (row), and grids are walked column by column. Many queries have two routes: if the
 * grid has a mask, BoardMask works on one 64-bit word, otherwise the helpers below read cell by
 * cell. A rule changed in one route must be changed in the other. _mockCheckCacheBlockSetMap is
 * scratch space for previews and keeps the board's size and mask setting.
 */
#include "game_rules/BlockDataMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Velmora::scripts::GameLogic {

namespace {

// Takes long long so that callers can pass an anchor plus an offset that would overflow an int.
bool OnGrid(const BoolGrid& grid, long long x, long long y) {
    return x >= 0 && x < grid.Width() && y >= 0 && y < grid.Height();
}

// Stops at the first empty cell. A width of 0 has no empty cell and so counts as full. The caller
// must pass a row and a width that lie within the grid.
bool CheckMapRowFull(const BoolGrid& grid, int y, int width) {
    for (int x = 0; x < width; ++x) {
        if (!grid.Column(x)[y]) return false;
    }
    return true;
}

bool CheckMapColumnFull(const BoolGrid& grid, int x, int height) {
    const auto column = grid.Column(x);
    for (int y = 0; y < height; ++y) {
        if (!column[y]) return false;
    }
    return true;
}

// Line indexes found by a scan; no heap allocation for boards of up to 64 lines a side.
class LineIndexes {
  public:
    // The first 64 lines go into the fixed array and the 65th onwards into the vector, while size_
    // counts both together.
    void push_back(int line) {
        if (size_ < fixed_.size()) {
            fixed_[size_] = line;
        } else {
            more_.push_back(line);
        }
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool Contains(int line) const {
        // ForEach cannot be stopped early, so the match is remembered in a flag while the rest of
        // the lines pass.
        bool found = false;
        ForEach([&found, line](int l) { found = found || l == line; });
        return found;
    }
    template <typename F>
    void ForEach(F&& f) const {
        // Both limits are needed: size_ may be below 64, leaving slots unwritten, or above it,
        // with the remainder in more_.
        for (std::size_t i = 0; i < size_ && i < fixed_.size(); ++i)
            f(fixed_[i]);
        for (int line : more_)
            f(line);
    }

  private:
    // Left uninitialised on purpose of use: a slot is read only after push_back has written it.
    std::array<int, 64> fixed_;
    std::vector<int> more_;
    std::size_t size_ = 0;
};

void FindMapFullRows(const BoolGrid& grid, LineIndexes& rows) {
    for (int y = 0; y < grid.Height(); ++y) {
        if (CheckMapRowFull(grid, y, grid.Width())) rows.push_back(y);
    }
}

void FindMapFullColumns(const BoolGrid& grid, LineIndexes& columns) {
    for (int x = 0; x < grid.Width(); ++x) {
        if (CheckMapColumnFull(grid, x, grid.Height())) columns.push_back(x);
    }
}

// Distinct rows (or columns) of the cells in the order they first appear; cells off the grid
// name no line.
LineIndexes GetPointsIndexes(const BoolGrid& grid, std::span<const Vector2Int> cells, bool rows) {
    // Cells (2,5), (3,5) and (2,6) give rows 5, 6 and columns 2, 3.
    LineIndexes lines;
    for (const auto& cell : cells) {
        if (!grid.Contains(cell.x, cell.y)) continue;
        const int line = rows ? cell.y : cell.x;
        if (!lines.Contains(line)) lines.push_back(line);
    }
    return lines;
}

int CountFullLineInGrid(const BoolGrid& grid) {
    LineIndexes rows;
    LineIndexes columns;
    FindMapFullRows(grid, rows);
    FindMapFullColumns(grid, columns);
    // A row and a column that cross count as two lines, so a completely filled 8 by 8 grid gives
    // 16.
    return static_cast<int>(rows.size() + columns.size());
}

// Every full line is found before any is freed, so crossing rows and columns all clear.
void ClearFullLineInGrid(BoolGrid& grid) {
    LineIndexes rows;
    LineIndexes columns;
    FindMapFullRows(grid, rows);
    FindMapFullColumns(grid, columns);
    rows.ForEach([&grid](int y) {
        for (int x = 0; x < grid.Width(); ++x)
            grid.Set(x, y, false);
    });
    columns.ForEach([&grid](int x) {
        for (int y = 0; y < grid.Height(); ++y)
            grid.Set(x, y, false);
    });
}

// Tries x in the outer loop and y in the inner one, so the lowest x wins and then the lowest y. On
// a 3 by 3 grid with only (0,0) filled, a single-cell shape goes to (0,1), not (1,0). The whole
// width and height of the shape must lie on the grid, empty border cells included. A shape larger
// than the grid makes the loop limit negative, so nothing is tried and the answer is {-1, -1}.
std::array<int, 2> FindPutPositionInGrid(const BoolGrid& grid, const BoolGrid& shape) {
    const int w = shape.Width();
    const int h = shape.Height();
    for (int x = 0; x <= grid.Width() - w; ++x) {
        for (int y = 0; y <= grid.Height() - h; ++y) {
            bool fits = true;
            // The test of fits ends this loop after a collision, since the break below only leaves
            // the inner one.
            for (int i = 0; i < w && fits; ++i) {
                const auto shapeColumn = shape.Column(i);
                const auto boardColumn = grid.Column(x + i);
                for (int j = 0; j < h; ++j) {
                    if (shapeColumn[j] && boardColumn[y + j]) {
                        fits = false;
                        break;
                    }
                }
            }
            if (fits) return {x, y};
        }
    }
    return {-1, -1};
}

}  // namespace

BlockDataMap::BlockDataMap() = default;

BlockDataMap::BlockDataMap(int width, int height) {
    Init(width, height);
}

BlockDataMap::BlockDataMap(const BoolGrid& grid) {
    Init(grid);
}

// Both sizes are checked before anything is stored. Init then sets up the scratch grid and the
// counts, and only after that do the given grids replace the empty ones it made.
BlockDataMap::BlockDataMap(int width, int height, BoolGrid grid, std::optional<ColorGrid> colors) {
    if (grid.Width() != width || grid.Height() != height) {
        throw std::invalid_argument(
            fmt::format("BlockDataMap - size ({0}, {1}) does not match the grid ({2}, {3})", width,
                        height, grid.Width(), grid.Height()));
    }
    if (colors && (colors->Width() != width || colors->Height() != height)) {
        throw std::invalid_argument(
            fmt::format("BlockDataMap - colorMap size ({0}, {1}) does not match ({2}, {3})",
                        colors->Width(), colors->Height(), width, height));
    }
    Init(width, height);
    _blockSetMap = std::move(grid);
    // The board took over the mask setting of the given grid, so the scratch grid has to follow
    // it.
    _mockCheckCacheBlockSetMap.SetMaskEnabled(_blockSetMap.MaskEnabled());
    // Without colours the grid from Init stays, all None, so colour lookups still work. The flag
    // then tells Restore not to copy those colours to another map.
    _hasColorMap = colors.has_value();
    if (colors) _blockColorMap = std::move(*colors);
}

// Starts over with an empty board: earlier cells and colours are lost, and the mask setting
// becomes that of a newly made BoolGrid.
void BlockDataMap::Init(int width, int height) {
    // The grids reject a negative size before anything is kept.
    _blockSetMap = BoolGrid(width, height);
    _mockCheckCacheBlockSetMap = BoolGrid(width, height);
    _blockColorMap = ColorGrid(width, height, BlockColor::None);
    _hasColorMap = true;
    _width = width;
    _height = height;
    _totalCount = width * height;
}

// Only the filled cells come from the grid; all colours start as None.
void BlockDataMap::Init(const BoolGrid& grid) {
    Init(grid.Width(), grid.Height());
    _blockSetMap = grid;
    _mockCheckCacheBlockSetMap.SetMaskEnabled(grid.MaskEnabled());
}

void BlockDataMap::SetMaskPathEnabled(bool enabled) {
    _blockSetMap.SetMaskEnabled(enabled);
    _mockCheckCacheBlockSetMap.SetMaskEnabled(enabled);
}

int BlockDataMap::SetCount() const {
    return FindNotEmptyCount(_blockSetMap);
}

bool BlockDataMap::ValidPos(Vector2Int cell) const {
    return _blockSetMap.Contains(cell.x, cell.y);
}

void BlockDataMap::CheckPos(int x, int y) const {
    if (!_blockSetMap.Contains(x, y)) ThrowInvalidPos(x, y);
}

void BlockDataMap::ThrowInvalidPos(int x, int y) {
    throw std::out_of_range(
        fmt::format("BlockDataMap - valid pos failed. pos:{0}", Vector2Int(x, y)));
}

void BlockDataMap::CheckSameSize(const BlockDataMap& other, const char* operation) const {
    if (other._blockSetMap.Width() != _blockSetMap.Width() ||
        other._blockSetMap.Height() != _blockSetMap.Height()) {
        throw std::invalid_argument(
            fmt::format("BlockDataMap - {0} failed. size:({1}, {2}) other:({3}, {4})", operation,
                        _blockSetMap.Width(), _blockSetMap.Height(), other._blockSetMap.Width(),
                        other._blockSetMap.Height()));
    }
}

bool BlockDataMap::HasSet(Vector2Int cell) const {
    CheckPos(cell.x, cell.y);
    return _blockSetMap.At(cell.x, cell.y);
}

bool BlockDataMap::HasSet(int x, int y) const {
    return HasSet(Vector2Int(x, y));
}

// The colour is returned whether or not the cell is filled. A cell off the board throws
// std::out_of_range.
BlockColor BlockDataMap::GetPosColor(Vector2Int cell) const {
    CheckPos(cell.x, cell.y);
    return _blockColorMap.At(cell.x, cell.y);
}

int BlockDataMap::FindNotEmptyCount(const BoolGrid& grid) {
    if (grid.HasMask()) return BoardMask::CountBits(grid.Mask());
    int count = 0;
    for (int x = 0; x < grid.Width(); ++x) {
        for (const auto cell : grid.Column(x))
            count += cell != 0 ? 1 : 0;
    }
    return count;
}

// Stops at the first filled cell. A cell off the board throws, but only if no filled cell comes
// before it in the list. An empty list gives false.
bool BlockDataMap::AnySet(std::span<const Vector2Int> cells) const {
    return std::any_of(cells.begin(), cells.end(), [this](Vector2Int c) { return HasSet(c); });
}

// A cell off the board is ignored without an exception and the result is true all the same, so use
// ValidPos to learn whether a cell can be written.
bool BlockDataMap::SetPos(Vector2Int cell, BlockColor color) {
    if (ValidPos(cell)) {
        _blockSetMap.Set(cell.x, cell.y, true);
        _blockColorMap.At(cell.x, cell.y) = color;
        _hasColorMap = true;
    }
    return true;
}

bool BlockDataMap::SetPos(int x, int y, BlockColor color) {
    return SetPos(Vector2Int(x, y), color);
}

// Places the shape with its (0,0) at x, y and does not ask whether it fits. Parts over the edge
// are dropped: a shape two cells wide at x = 7 on a board 8 wide fills only column 7. Cells
// already filled stay filled but lose their colour to None.
void BlockDataMap::Set(const BoolGrid& shape, int x, int y) {
    for (int i = 0; i < shape.Width(); ++i) {
        for (int j = 0; j < shape.Height(); ++j) {
            if (!shape.At(i, j)) continue;
            const long long bx = static_cast<long long>(x) + i;
            const long long by = static_cast<long long>(y) + j;
            if (OnGrid(_blockSetMap, bx, by)) {
                // Narrowing back to int is sound here because OnGrid has just shown both values to
                // be within the board.
                SetPos(Vector2Int(static_cast<int>(bx), static_cast<int>(by)), BlockColor::None);
            }
        }
    }
}

// OnUnsetPos is called for each cell of the row, also for those that were empty, and after the
// cell and its colour are cleared.
void BlockDataMap::ClearRowSet(int y) {
    if (y < 0 || y >= _blockSetMap.Height()) {
        throw std::out_of_range(fmt::format("BlockDataMap - ClearRowSet failed. row:{0}", y));
    }
    for (int x = 0; x < _blockSetMap.Width(); ++x) {
        _blockSetMap.Set(x, y, false);
        _blockColorMap.At(x, y) = BlockColor::None;
        OnUnsetPos(Vector2Int(x, y));
    }
}

void BlockDataMap::ClearColumnSet(int x) {
    if (x < 0 || x >= _blockSetMap.Width()) {
        throw std::out_of_range(fmt::format("BlockDataMap - ClearColumnSet failed. column:{0}", x));
    }
    for (int y = 0; y < _blockSetMap.Height(); ++y) {
        _blockSetMap.Set(x, y, false);
        _blockColorMap.At(x, y) = BlockColor::None;
        OnUnsetPos(Vector2Int(x, y));
    }
}

// Tests one position, with the shape's (0,0) at x, y. The route depends on how many of the two
// grids have a mask: both, one or neither. The two cell loops test only the upper edges, so x and
// y must not put a filled cell below 0.
bool BlockDataMap::CanPutOtherwise(const BoolGrid& shape, int x, int y) const {
    if (_blockSetMap.HasMask() && shape.HasMask()) {
        // The extent is worked out, not stored: this road writes nothing.
        const auto extent = shape.ExtentCurrent()
                                ? shape.CachedExtent()
                                : BoardMask::FilledExtent(shape.Mask(), shape.Layout());
        return BoardMask::FitsAt(_blockSetMap.Mask(), _blockSetMap.Layout(), shape.Mask(),
                                 shape.Layout(), extent, x, y);
    }
    if (_blockSetMap.HasMask() || shape.HasMask()) {
        // One side keeps a word: read cells through At, which takes the word and never has to
        // bring the byte form up to date.
        for (int i = 0; i < shape.Width(); ++i) {
            for (int j = 0; j < shape.Height(); ++j) {
                // Empty shape cells are skipped before the edge test, so they may hang over the
                // board. A shape 3 wide with an empty right column passes at x = 6 on an empty
                // board 8 wide, although FindPutPositionInGrid goes no further than x = 5.
                if (!shape.At(i, j)) continue;
                const long long bx = static_cast<long long>(x) + i;
                const long long by = static_cast<long long>(y) + j;
                if (bx >= _width || by >= _height) return false;
                if (_blockSetMap.At(static_cast<int>(bx), static_cast<int>(by))) return false;
            }
        }
        return true;
    }
    // The plain grid path: both grids byte per cell, walked column by column.
    for (int i = 0; i < shape.Width(); ++i) {
        const auto shapeColumn = shape.Column(i);
        const long long bx = static_cast<long long>(x) + i;
        for (int j = 0; j < shape.Height(); ++j) {
            if (!shapeColumn[j]) continue;
            const long long by = static_cast<long long>(y) + j;
            if (bx >= _width || by >= _height) return false;
            if (_blockSetMap.Column(static_cast<int>(bx))[static_cast<std::size_t>(by)]) {
                return false;
            }
        }
    }
    return true;
}

bool BlockDataMap::CanPut(const BoolGrid& shape) const {
    const auto position = FindCanPutPosition(shape);
    return position[0] >= 0 && position[1] >= 0;
}

// The outer list holds rows and the inner ones columns, the reverse of how grids are walked, hence
// Set(c, r). {{1,0},{1,1}} fills (0,0), (0,1) and (1,1). Values above 0 are filled; 0 and negative
// values are empty.
bool BlockDataMap::CanPut(const std::vector<std::vector<int>>& rowsOfColumns) const {
    const int rows = static_cast<int>(rowsOfColumns.size());
    const int columns = rows == 0 ? 0 : static_cast<int>(rowsOfColumns.front().size());
    BoolGrid shape(columns, rows);
    for (int r = 0; r < rows; ++r) {
        // The first row sets the width, and a row of any other length is refused before its cells
        // are read.
        if (static_cast<int>(rowsOfColumns[r].size()) != columns) {
            throw std::invalid_argument(
                fmt::format("BlockDataMap - CanPut failed. ragged row:{0}", r));
        }
        for (int c = 0; c < columns; ++c) {
            if (rowsOfColumns[r][c] > 0) shape.Set(c, r, true);
        }
    }
    return CanPut(shape);
}

std::array<int, 2> BlockDataMap::FindPutPosition(const BoolGrid& grid, const BoolGrid& shape) {
    // The word search needs a mask on both sides; a mixed pair takes the cell-by-cell search.
    if (grid.HasMask() && shape.HasMask()) {
        return BoardMask::FirstFit(grid.Mask(), grid.Layout(), shape.Mask(), shape.Layout());
    }
    return FindPutPositionInGrid(grid, shape);
}

std::array<int, 2> BlockDataMap::FindCanPutPosition(const BoolGrid& shape) const {
    return FindPutPosition(_blockSetMap, shape);
}

// Adds one entry for each filled shape cell, from its place in the shape to its place on the
// board: with anchor (3,4), shape cell (1,0) maps to (4,4). The targets are not checked against
// the board. Entries already in the map are kept, and meeting one of the same keys throws, with
// the entries added up to then left in place.
bool BlockDataMap::GetOffsetMatrixMap(const BoolGrid& shape, Vector2Int anchor,
                                      std::map<Vector2Int, Vector2Int>& cellMap) {
    for (int i = 0; i < shape.Width(); ++i) {
        for (int j = 0; j < shape.Height(); ++j) {
            if (!shape.At(i, j)) continue;
            const Vector2Int key(i, j);
            if (!cellMap.emplace(key, Vector2Int(anchor.x + i, anchor.y + j)).second) {
                throw std::invalid_argument(fmt::format(
                    "BlockDataMap - GetOffsetMatrixMap failed. key already present:{0}", key));
            }
        }
    }
    return true;
}

// Tells which lines would be full if the cells were filled, leaving the board itself as it is.
// Only lines that pass through one of the cells are tested, so a line that is already full
// elsewhere is not reported. Results are appended in the order the lines first appear among the
// cells; the caller clears the lists if they are reused.
void BlockDataMap::MockSetFindFullRowsAndColumns(std::span<const Vector2Int> cells,
                                                 std::vector<int>& fullRowIndexes,
                                                 std::vector<int>& fullColumnIndexes) {
    const auto rows = GetPointsIndexes(_blockSetMap, cells, true);
    const auto columns = GetPointsIndexes(_blockSetMap, cells, false);
    if (_blockSetMap.HasMask()) {
        // A copy of the word serves as the preview, so this route does not touch the scratch grid.
        // A cell that is repeated or already filled changes nothing.
        std::uint64_t preview = _blockSetMap.Mask();
        const auto& layout = _blockSetMap.Layout();
        for (const auto& cell : cells) {
            if (_blockSetMap.Contains(cell.x, cell.y)) preview |= layout.Bit(cell.x, cell.y);
        }
        const std::uint64_t fullRows = BoardMask::FullRowBits(preview, layout);
        const std::uint64_t fullColumns = BoardMask::FullColumnBits(preview, layout);
        rows.ForEach([&](int y) {
            // Bit y of fullRows stands for row y, and bit x of fullColumns for column x.
            if ((fullRows >> y) & 1) fullRowIndexes.push_back(y);
        });
        columns.ForEach([&](int x) {
            if ((fullColumns >> x) & 1) fullColumnIndexes.push_back(x);
        });
        return;
    }
    // The board is copied over on each call, which also wipes the cells that an earlier preview
    // set.
    _mockCheckCacheBlockSetMap.CopyCellsFrom(_blockSetMap);
    for (const auto& cell : cells) {
        if (_mockCheckCacheBlockSetMap.Contains(cell.x, cell.y)) {
            _mockCheckCacheBlockSetMap.Set(cell.x, cell.y, true);
        }
    }
    rows.ForEach([&](int y) {
        if (CheckMapRowFull(_mockCheckCacheBlockSetMap, y, _width)) fullRowIndexes.push_back(y);
    });
    columns.ForEach([&](int x) {
        if (CheckMapColumnFull(_mockCheckCacheBlockSetMap, x, _height)) {
            fullColumnIndexes.push_back(x);
        }
    });
}

int BlockDataMap::CountFullLine() const {
    if (_blockSetMap.HasMask()) {
        const auto& layout = _blockSetMap.Layout();
        return BoardMask::CountBits(BoardMask::FullRowBits(_blockSetMap.Mask(), layout)) +
               BoardMask::CountBits(BoardMask::FullColumnBits(_blockSetMap.Mask(), layout));
    }
    return CountFullLineInGrid(_blockSetMap);
}

// Frees cells only: colours stay as they were and OnUnsetPos is not called, unlike in ClearRowSet
// and ClearColumnSet.
void BlockDataMap::ClearFullLine() {
    if (_blockSetMap.HasMask()) {
        const auto& layout = _blockSetMap.Layout();
        // Rows and columns are both found in this one reading of the board, so a cell where two
        // full lines cross counts for both. With row 1 and column 2 full on a 3 by 3 board, 3 + 3
        // - 1 = 5 cells are freed.
        const std::uint64_t board = _blockSetMap.Mask();
        const std::uint64_t rows = BoardMask::FullRowBits(board, layout);
        const std::uint64_t columns = BoardMask::FullColumnBits(board, layout);
        // No test for "nothing to clear": whether a board has a full line is the one thing a
        // look-ahead cannot predict, and writing the unchanged word back costs less.
        _blockSetMap.AssignValidMask(board & ~BoardMask::LinesMask(rows, columns, layout));
        return;
    }
    ClearFullLineInGrid(_blockSetMap);
}

int BlockDataMap::GetEdgeNum() const {
    return CountGridEdgeNum(_blockSetMap);
}

// Counts the sides where a filled cell meets an empty one. Each is counted once, from the filled
// cell, and the rim of the grid does not count. On a 3 by 3 grid a lone centre cell gives 4, a
// lone corner cell gives 2, and a full grid gives 0.
int BlockDataMap::CountGridEdgeNum(const BoolGrid& grid) {
    if (grid.HasMask()) return BoardMask::EdgeCount(grid.Mask(), grid.Layout());
    const int width = grid.Width();
    const int height = grid.Height();
    int edges = 0;
    for (int x = 0; x < width; ++x) {
        const auto column = grid.Column(x);
        for (int y = 0; y < height; ++y) {
            if (!column[y]) continue;
            // The index test must come first, as it keeps the neighbour lookup inside the grid.
            if (x > 0 && !grid.Column(x - 1)[y]) ++edges;
            if (y > 0 && !column[y - 1]) ++edges;
            if (x + 1 < width && !grid.Column(x + 1)[y]) ++edges;
            if (y + 1 < height && !column[y + 1]) ++edges;
        }
    }
    return edges;
}

// Takes over the filled cells, and the colours only if the other map has them; otherwise this map
// keeps its own. Maps of different size throw before anything is changed.
void BlockDataMap::Restore(const BlockDataMap& other) {
    CheckSameSize(other, "Restore");
    _blockSetMap.CopyCellsFrom(other._blockSetMap);
    if (other._hasColorMap) {
        _blockColorMap = other._blockColorMap;
        _hasColorMap = true;
    }
}

void BlockDataMap::Restore(const BoardData& /*boardData*/) {}

// Copies the filled cells alone, so the target keeps its colours.
void BlockDataMap::CopyTo(BlockDataMap& target) const {
    target.CheckSameSize(*this, "CopyTo");
    target._blockSetMap.CopyCellsFrom(_blockSetMap);
}

// Colours are not carried over: the clone has them all as None, yet counts as having a colour map.
// Restoring from a clone therefore resets the colours to None as well.
BlockDataMap BlockDataMap::Clone() const {
    BlockDataMap clone(_blockSetMap.Width(), _blockSetMap.Height());
    clone.SetMaskPathEnabled(MaskPathEnabled());
    clone._blockSetMap.CopyCellsFrom(_blockSetMap);
    return clone;
}

std::string BlockDataMap::PrintMap(const BoolGrid& grid, bool rev) {
    std::string text;
    text.reserve(static_cast<std::size_t>((grid.Width() + 1) * grid.Height()));
    for (int row = 0; row < grid.Height(); ++row) {
        // With rev the row y = 0 is printed first, otherwise last: for a height of 3 the first
        // printed row is then y = 2.
        const int y = rev ? row : grid.Height() - 1 - row;
        for (int x = 0; x < grid.Width(); ++x)
            text += grid.At(x, y) ? '+' : '=';
        text += '\n';
    }
    return text;
}

std::string BlockDataMap::ToString() const {
    return PrintMap(_blockSetMap, true);
}

void BlockDataMap::OnUnsetPos(Vector2Int /*cell*/) {}

}  // namespace Velmora::scripts::GameLogic
