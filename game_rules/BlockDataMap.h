#pragma once

#include "game_rules/BlockColor.h"
#include "game_rules/BoardData.h"
#include "game_rules/BoolGrid.h"
#include "game_rules/Grid2D.h"
#include "game_rules/Vector2Int.h"

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::scripts::GameLogic {

using ColorGrid = Grid2D<BlockColor>;
// An integer matrix as the templates and the tutorial data write shapes.
using IntGrid = Grid2D<int>;

// The board model: which cells of a Width x Height board are occupied, the colour of each
// cell, and a scratch copy of the occupancy for the drag preview. The same type is the live
// board, the shape of a block group (a map as large as the shape's bounding box) and the
// scratch boards of the look-ahead searches.
//
// Cells are (x, y), x the column from the left and y the row from the top; every grid is
// indexed [x][y]. A shape placed with its anchor on (x, y) puts its cell (i, j) on (x + i, y + j).
//
// Boards of up to 64 cells answer fit, line and edge questions from the occupancy word kept
// by their BoolGrid; SetMaskPathEnabled(false) makes a map use the plain grid scans instead
// (same answers, for tests and benchmarks). A query uses the word only when both the board and
// the shape keep one.
//
// Misuse (cells or lines off the board, negative anchors, copies between maps of different
// sizes) throws: std::out_of_range for positions, std::invalid_argument for sizes.
class BlockDataMap {
  public:
    // No grids: Width, Height and TotalCount 0.
    BlockDataMap();
    // Every cell free and None.
    BlockDataMap(int width, int height);
    // The grid's size and occupancy (copied); colours None.
    explicit BlockDataMap(const BoolGrid& grid);

    virtual ~BlockDataMap() = default;
    BlockDataMap(const BlockDataMap&) = default;
    BlockDataMap& operator=(const BlockDataMap&) = default;
    BlockDataMap(BlockDataMap&&) noexcept = default;
    BlockDataMap& operator=(BlockDataMap&&) noexcept = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Width x Height for every map that has grids.
    int TotalCount() const { return _totalCount; }

    // The live occupancy grid. Read-only: writes go through the map, so the word stays in sync.
    const BoolGrid& Grid() const { return _blockSetMap; }
    int SetCount() const;
    int EmptyCount() const { return _totalCount - SetCount(); }
    bool Empty() const { return SetCount() == 0; }

    // False for maps made without one (the parameterless constructor, or a reader given no
    // colours); Restore then leaves the target's colours alone. The first colour write makes one.
    bool HasColorMap() const { return _hasColorMap; }
    // All None while HasColorMap() is false.
    const ColorGrid& ColorMap() const { return _blockColorMap; }

    // Whether queries on this map may use the occupancy word (default true).
    bool UsesMaskPath() const { return _blockSetMap.HasMask(); }
    bool MaskPathEnabled() const { return _blockSetMap.MaskEnabled(); }
    void SetMaskPathEnabled(bool enabled);

    // --- queries
    // Checked: a cell off the board throws "BlockDataMap - valid pos failed. pos:(x, y)".
    bool HasSet(Vector2Int cell) const;
    bool HasSet(int x, int y) const;
    BlockColor GetPosColor(Vector2Int cell) const;
    static int FindNotEmptyCount(const BoolGrid& grid);
    // True at the first occupied cell, in array order (checked like HasSet).
    bool AnySet(std::span<const Vector2Int> cells) const;

    // --- writes
    // Marks an on-board cell occupied with the colour; off the board nothing changes. Always true.
    bool SetPos(Vector2Int cell, BlockColor color);
    bool SetPos(int x, int y, BlockColor color);
    // SetPos((x + i, y + j), None) for every filled shape cell, i outer, j inner.
    void Set(const BoolGrid& shape, int x, int y);
    void Set(const BlockDataMap& shape, int x, int y) { Set(shape.Grid(), x, y); }
    // Frees a whole row (x ascending) or column (y ascending): occupancy, colour None, then the
    // OnUnsetPos hook, cell by cell.
    void ClearRowSet(int y);
    void ClearColumnSet(int x);

    // --- fit tests
    // Every filled shape cell lands on the board and on a free cell. The anchor is non-negative.
    bool CanPut(const BoolGrid& shape, int x, int y) const {
        // Everything the common case needs is read up front and unconditionally, and nothing
        // on any road writes memory, so a caller's scan of anchors can keep it in registers.
        const std::uint64_t board = _blockSetMap.Mask();
        const int width = _blockSetMap.Layout().width;
        const int height = _blockSetMap.Layout().height;
        const int stride = _blockSetMap.MaskStride();
        const std::uint64_t cells = shape.Mask();
        const BoardMask::Extent extent = shape.CachedExtent();
        // '&', not '&&': every read stays unconditional.
        const bool sameWord =
            (stride != 0) & (stride == shape.MaskStride()) & shape.ExtentCurrent();
        if ((x | y) < 0) ThrowInvalidPos(x, y);
        if (sameWord) {
            return BoardMask::FitsAtSameStride(board, width, height, stride, cells, extent, x, y);
        }
        return CanPutOtherwise(shape, x, y);
    }
    bool CanPut(const BlockDataMap& shape, int x, int y) const {
        return CanPut(shape.Grid(), x, y);
    }
    // The shape fits somewhere.
    bool CanPut(const BoolGrid& shape) const;
    bool CanPut(const BlockDataMap& shape) const { return CanPut(shape.Grid()); }
    // An integer shape indexed [row][column] (the transpose of the board's order); a value
    // above 0 is a filled cell. Rows must be of one length.
    bool CanPut(const std::vector<std::vector<int>>& rowsOfColumns) const;
    // f(x, y) at every anchor whose bounding box lies on the board and where the shape fits,
    // x outer and y inner: on the word, all anchors' fit tests at once (BoardMask::FitMap).
    template <typename F>
    void ForEachFit(const BoolGrid& shape, F&& f) const {
        // A board without cells keeps the scan: it takes a shape without cells, at (0, 0).
        if (_blockSetMap.HasMask() && shape.HasMask() && _totalCount > 0) {
            const int stride = _blockSetMap.MaskStride();
            for (std::uint64_t anchors = BoardMask::FitMap(
                     _blockSetMap.Mask(), _blockSetMap.Layout(), shape.Mask(), shape.Layout());
                 anchors != 0; anchors &= anchors - 1) {
                const int bit = std::countr_zero(anchors);
                f(bit / stride, bit % stride);
            }
            return;
        }
        for (int x = 0; x + shape.Width() <= _width; ++x) {
            for (int y = 0; y + shape.Height() <= _height; ++y) {
                if (CanPut(shape, x, y)) f(x, y);
            }
        }
    }
    // First fit, x outer and y inner, over anchors whose bounding box lies on the grid;
    // [-1, -1] when none.
    static std::array<int, 2> FindPutPosition(const BoolGrid& grid, const BoolGrid& shape);
    std::array<int, 2> FindCanPutPosition(const BoolGrid& shape) const;
    std::array<int, 2> FindCanPutPosition(const BlockDataMap& shape) const {
        return FindCanPutPosition(shape.Grid());
    }
    // Adds shape cell (i, j) -> board cell (anchor + (i, j)) for every filled shape cell, i outer,
    // j inner. A key already in the map throws std::invalid_argument. Returns true.
    static bool GetOffsetMatrixMap(const BoolGrid& shape, Vector2Int anchor,
                                   std::map<Vector2Int, Vector2Int>& cellMap);
    static Vector2Int GetOffsetPos(Vector2Int cell, int dx, int dy) {
        return Vector2Int(cell.x + dx, cell.y + dy);
    }

    // --- lines, previews and metrics
    // Drag preview: appends the rows, then the columns, that the cells would complete, each in
    // the order the cells first name them. Lines no given cell lies on are never reported.
    // Cells off the board are skipped. The live board is not touched.
    void MockSetFindFullRowsAndColumns(std::span<const Vector2Int> cells,
                                       std::vector<int>& fullRowIndexes,
                                       std::vector<int>& fullColumnIndexes);
    int CountFullLine() const;
    // Look-ahead clearing: finds every full row and column first, then frees them. Occupancy
    // only: colours and extras stay, and no hook runs.
    void ClearFullLine();
    int GetEdgeNum() const;
    // Sides shared by an occupied and a free cell, each counted once.
    static int CountGridEdgeNum(const BoolGrid& grid);

    // --- copies and text
    // Occupancy, and colours when other has a colour grid, from a map of the same size.
    virtual void Restore(const BlockDataMap& other);
    // Takes a size record and does nothing.
    void Restore(const BoardData& boardData);
    // Occupancy only, into a map of the same size.
    void CopyTo(BlockDataMap& target) const;
    // A plain map of the same size with a copy of the occupancy; colours None, no extras.
    // Keeps this map's choice of path.
    BlockDataMap Clone() const;
    // One line per row ("+" occupied, "=" free, "\n" after each); rev true prints the top row
    // first.
    static std::string PrintMap(const BoolGrid& grid, bool rev);
    virtual std::string ToString() const;

  protected:
    // Called for every cell that ClearRowSet or ClearColumnSet frees, after it is freed.
    virtual void OnUnsetPos(Vector2Int cell);

    // For readers of stored maps: the sizes must match the grids' lengths and the colours (when
    // given) the occupancy grid, else std::invalid_argument. TotalCount is Width x Height.
    BlockDataMap(int width, int height, BoolGrid grid, std::optional<ColorGrid> colors);

    // Throws "BlockDataMap - valid pos failed. pos:(x, y)" for a cell off the board.
    void CheckPos(int x, int y) const;
    [[noreturn]] static void ThrowInvalidPos(int x, int y);
    // Throws std::invalid_argument unless other has this map's size.
    void CheckSameSize(const BlockDataMap& other, const char* operation) const;

  private:
    void Init(int width, int height);
    void Init(const BoolGrid& grid);
    bool ValidPos(Vector2Int cell) const;
    // CanPut when the board and the shape do not share a current word layout: words of other
    // strides, or the plain grids. Pure: it reads and never writes, not even the grids' caches.
    [[gnu::pure]] bool CanPutOtherwise(const BoolGrid& shape, int x, int y) const;

    BoolGrid _blockSetMap;
    int _totalCount = 0;
    // Drag-preview scratch copy; the word path previews in a local word and leaves it alone.
    BoolGrid _mockCheckCacheBlockSetMap;
    ColorGrid _blockColorMap;
    bool _hasColorMap = false;
    int _width = 0;
    int _height = 0;
};

}  // namespace Velmora::scripts::GameLogic
