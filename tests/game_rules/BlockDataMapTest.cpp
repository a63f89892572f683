/*
 * Checks the rules of the block board: where a shape fits, which lines are full or would become
 * full, how lines are cleared and how boards are copied. The parameterised tests run with the mask
 * path switched on and then off, and both runs must give the same answers. The plain tests at the
 * end cover printing, construction and the choice of path itself. Occupancy and colour are
 * separate state throughout, and several operations change only the occupancy, so many tests check
 * both. Positions are (x, y), with y as the row.
 */
#include "game_rules/BlockDataMap.h"

#include "BoardTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmora::scripts::GameLogic;
using board_test::GridFromRows;
using board_test::RecordingMap;

namespace {

// Every test runs once on the word path and once on the plain grid path.
class BlockDataMapTest : public ::testing::TestWithParam<bool> {
  protected:
    // The parameterised tests keep to 8 by 8 or smaller, where the switch takes effect; a board
    // too large for the mask path would run the grid path twice.
    BlockDataMap Board(int width = 8, int height = 8) const {
        BlockDataMap map(width, height);
        map.SetMaskPathEnabled(GetParam());
        return map;
    }
    // Each string is one row, starting at y = 0, with '#' for a filled cell and '.' for an empty
    // one. A shape has a switch of its own, which is set here to match the board's.
    BoolGrid Shape(std::initializer_list<std::string_view> rows) const {
        BoolGrid grid = GridFromRows(rows);
        grid.SetMaskEnabled(GetParam());
        return grid;
    }
    static void FillRow(BlockDataMap& map, int y, BlockColor color = BlockColor::Red) {
        for (int x = 0; x < map.Width(); ++x)
            map.SetPos(Vector2Int(x, y), color);
    }
    static void FillColumn(BlockDataMap& map, int x, BlockColor color = BlockColor::Red) {
        for (int y = 0; y < map.Height(); ++y)
            map.SetPos(Vector2Int(x, y), color);
    }
};

// Gives back the message so that a test can compare its exact text. When nothing is thrown, "(no
// error)" turns the missing exception into a readable mismatch.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_P(BlockDataMapTest, NewBoardIsEmptyWithAllCounts) {
    const auto map = Board();
    EXPECT_EQ(map.UsesMaskPath(), GetParam());
    EXPECT_EQ(map.SetCount(), 0);
    EXPECT_EQ(map.EmptyCount(), 64);
    EXPECT_EQ(map.TotalCount(), 64);
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.CountFullLine(), 0);
    EXPECT_EQ(map.GetEdgeNum(), 0);
    std::string eightFree;
    for (int i = 0; i < 8; ++i)
        eightFree += "========\n";
    EXPECT_EQ(map.ToString(), eightFree);
}

TEST_P(BlockDataMapTest, FullBoardCountsSixteenLinesAndClearsToEmpty) {
    auto map = Board();
    for (int y = 0; y < 8; ++y)
        FillRow(map, y, BlockColor::Green);
    // Eight rows and eight columns; each cell belongs to two full lines.
    EXPECT_EQ(map.CountFullLine(), 16);
    // An edge lies between an occupied and a free cell, and the rim of the board does not count. A
    // full board therefore has none, just like an empty one.
    EXPECT_EQ(map.GetEdgeNum(), 0);
    EXPECT_EQ(map.SetCount(), 64);
    EXPECT_FALSE(map.Empty());
    map.ClearFullLine();
    EXPECT_TRUE(map.Empty());
    // The look-ahead clear touches occupancy only.
    EXPECT_EQ(map.GetPosColor(Vector2Int(3, 3)), BlockColor::Green);
}

TEST_P(BlockDataMapTest, FirstFitScansColumnsOuterRowsInner) {
    auto map = Board();
    map.SetPos(Vector2Int(0, 0), BlockColor::Red);
    const auto single = Shape({"#"});
    // (0, 0) is taken, and going down column 0 first finds (0, 1). A scan with rows outside would
    // have given (1, 0).
    EXPECT_EQ(map.FindCanPutPosition(single), (std::array<int, 2>{0, 1}));
    // The static form works on a bare grid and must agree with the member function.
    EXPECT_EQ(BlockDataMap::FindPutPosition(map.Grid(), single), (std::array<int, 2>{0, 1}));
}

TEST_P(BlockDataMapTest, ShapeLargerThanBoardFitsNowhere) {
    const auto map = Board(3, 3);
    for (const auto& shape : {Shape({"####"}), Shape({"#", "#", "#", "#"})}) {
        // A position of (-1, -1) is the answer for "fits nowhere", so callers have to test for it
        // before using the result as an anchor.
        EXPECT_EQ(map.FindCanPutPosition(shape), (std::array<int, 2>{-1, -1}));
        EXPECT_FALSE(map.CanPut(shape));
    }
}

TEST_P(BlockDataMapTest, NoFitWhenBoardHasNoRoom) {
    auto map = Board();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A chequerboard: cells with an even x + y are taken, so no two free cells share a
            // side and neither bar of two fits. The single cell goes to (0, 1), the first free one
            // in column 0.
            if ((x + y) % 2 == 0) map.SetPos(Vector2Int(x, y), BlockColor::Red);
        }
    }
    EXPECT_FALSE(map.CanPut(Shape({"##"})));
    EXPECT_EQ(map.FindCanPutPosition(Shape({"#", "#"})), (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(map.FindCanPutPosition(Shape({"#"})), (std::array<int, 2>{0, 1}));
}

TEST_P(BlockDataMapTest, FitAtAnchorChecksRightAndBottomEdgesByFilledCells) {
    const auto map = Board();
    const auto bar = Shape({"##"});
    // At x = 6 the bar covers columns 6 and 7; at x = 7 it would need column 8.
    EXPECT_TRUE(map.CanPut(bar, 6, 0));
    EXPECT_FALSE(map.CanPut(bar, 7, 0));
    // Empty shape cells may hang over the edge: the shape is 3 wide, its filled cells 2.
    const auto overhang = Shape({"##.", "##."});
    EXPECT_TRUE(map.CanPut(overhang, 6, 6));
    EXPECT_FALSE(map.CanPut(overhang, 6, 7));
    // An anchor far beyond the right edge is simply a "no", whereas a negative anchor throws.
    EXPECT_FALSE(map.CanPut(bar, 100, 0));
}

TEST_P(BlockDataMapTest, FitAtAnchorFailsOnAnOccupiedCellOnly) {
    auto map = Board();
    map.SetPos(Vector2Int(4, 4), BlockColor::Blue);
    const auto ring = Shape({"###", "#.#", "###"});
    // At (3, 3) the hole of the ring lies over the occupied (4, 4). At (2, 2) the ring's lower
    // right corner lands on it.
    EXPECT_TRUE(map.CanPut(ring, 3, 3));
    EXPECT_FALSE(map.CanPut(ring, 2, 2));
}

TEST_P(BlockDataMapTest, NegativeAnchorIsRejected) {
    const auto map = Board();
    EXPECT_EQ(ErrorOf([&] { (void)map.CanPut(Shape({"#"}), -1, 0); }),
              "BlockDataMap - valid pos failed. pos:(-1, 0)");
}

TEST_P(BlockDataMapTest, IntGridShapeIsIndexedRowThenColumn) {
    auto map = Board(3, 3);
    // One row of three filled cells: fits only while a whole row is free.
    const std::vector<std::vector<int>> bar = {{1, 2, 1}};
    EXPECT_TRUE(map.CanPut(bar));
    // This takes the middle cell of each row, so a horizontal bar of three no longer fits, while a
    // vertical one still has columns 0 and 2.
    FillColumn(map, 1);
    EXPECT_FALSE(map.CanPut(bar));
    EXPECT_TRUE(map.CanPut(std::vector<std::vector<int>>{{1}, {1}, {5}}));
    // Only values above zero are filled cells, so this shape has none and fits in spite of the
    // blocked column.
    EXPECT_TRUE(map.CanPut(std::vector<std::vector<int>>{{0, -1, 0}}));
}

TEST_P(BlockDataMapTest, EdgeCountCountsSidesTowardFreeCells) {
    struct Case {
        std::vector<Vector2Int> cells;
        int edges;
    };
    // (4, 0) on the rim has three neighbours on the board and the corner (0, 0) two. In the pair
    // (0, 0), (1, 0) the shared side does not count: the first cell adds one edge and the second
    // two, which gives 3.
    const Case cases[] = {{{{3, 3}}, 4},         {{{1, 1}}, 4}, {{{4, 0}}, 3},        {{{0, 0}}, 2},
                          {{{0, 0}, {1, 0}}, 3}, {{{7, 7}}, 2}, {{{0, 3}, {0, 4}}, 4}};
    for (const auto& c : cases) {
        auto map = Board();
        for (const auto& cell : c.cells)
            map.SetPos(cell, BlockColor::Red);
        EXPECT_EQ(map.GetEdgeNum(), c.edges) << fmt::format("{0}", c.cells.front());
        EXPECT_EQ(BlockDataMap::CountGridEdgeNum(map.Grid()), c.edges);
    }
}

TEST_P(BlockDataMapTest, HasSetOffBoardThrowsWithThePosition) {
    const auto map = Board();
    // Reading off the board throws and names the position, in contrast to SetPos, which ignores
    // such a cell.
    EXPECT_EQ(ErrorOf([&] { (void)map.HasSet(Vector2Int(8, 0)); }),
              "BlockDataMap - valid pos failed. pos:(8, 0)");
    EXPECT_EQ(ErrorOf([&] { (void)map.HasSet(Vector2Int(-1, 0)); }),
              "BlockDataMap - valid pos failed. pos:(-1, 0)");
    EXPECT_THROW((void)map.HasSet(0, 8), std::out_of_range);
    EXPECT_THROW((void)map.GetPosColor(Vector2Int(0, -1)), std::out_of_range);
    EXPECT_NO_THROW((void)map.HasSet(Vector2Int(7, 7)));
    EXPECT_FALSE(map.HasSet(Vector2Int(7, 7)));
}

TEST_P(BlockDataMapTest, SetPosOffBoardChangesNothingAndReturnsTrue) {
    auto map = Board();
    // The return value is true even for a cell off the board, so it cannot serve as a bounds
    // check.
    EXPECT_TRUE(map.SetPos(Vector2Int(8, 3), BlockColor::Red));
    EXPECT_TRUE(map.SetPos(-1, 3, BlockColor::Red));
    EXPECT_TRUE(map.Empty());
    EXPECT_TRUE(map.SetPos(Vector2Int(2, 3), BlockColor::Orange));
    EXPECT_TRUE(map.HasSet(2, 3));
    EXPECT_EQ(map.GetPosColor(Vector2Int(2, 3)), BlockColor::Orange);
}

TEST_P(BlockDataMapTest, SetPlacesFilledCellsWithNoneAndSkipsCellsOffTheBoard) {
    auto map = Board();
    // The filled cells land on (7, 6), (7, 7) and (8, 7). The last is off the board and is
    // dropped, which leaves two; no fit is required first.
    map.Set(Shape({"#.", "##"}), 7, 6);
    EXPECT_TRUE(map.HasSet(7, 6));
    EXPECT_TRUE(map.HasSet(7, 7));
    EXPECT_FALSE(map.HasSet(6, 6));
    EXPECT_EQ(map.SetCount(), 2);
    EXPECT_EQ(map.GetPosColor(Vector2Int(7, 7)), BlockColor::None);
}

TEST_P(BlockDataMapTest, PreviewReportsOnlyLinesTheCellsCompleteInFirstOccurrenceOrder) {
    auto map = Board();
    FillRow(map, 0);  // full before the preview, holds none of the cells
    for (int x = 0; x < 8; ++x) {
        if (x != 5) map.SetPos(Vector2Int(x, 2), BlockColor::Red);
    }
    for (int y = 0; y < 8; ++y) {
        if (y != 2 && y != 6) map.SetPos(Vector2Int(5, y), BlockColor::Red);
    }
    const auto before = map.Grid();
    std::vector<int> rows;
    std::vector<int> columns;
    // (5, 6) and (5, 2) close the two gaps in column 5, which is listed once although two cells
    // lie in it. (5, 2) also completes row 2. Row 6 would hold just two cells and is not listed.
    const std::vector<Vector2Int> cells = {{5, 6}, {5, 2}, {4, 6}};
    map.MockSetFindFullRowsAndColumns(cells, rows, columns);
    EXPECT_EQ(rows, std::vector<int>{2});
    EXPECT_EQ(columns, std::vector<int>{5});
    // The preview has to leave the board exactly as it found it.
    EXPECT_EQ(map.Grid(), before);
    EXPECT_FALSE(map.HasSet(5, 2));
}

TEST_P(BlockDataMapTest, PreviewListsCandidatesInOrderAndAppendsToTheLists) {
    auto map = Board();
    for (int x = 0; x < 8; ++x) {
        for (int y : {1, 4}) {
            if (x != 3) map.SetPos(Vector2Int(x, y), BlockColor::Red);
        }
    }
    // The 99 survives the call, so a caller that reuses its lists must clear them first.
    std::vector<int> rows = {99};
    std::vector<int> columns;
    // Both rows lack only x = 3. They are listed in the order of the cells, 4 before 1, and the
    // cell off the board is skipped without an error.
    const std::vector<Vector2Int> cells = {{3, 4}, {3, 1}, {9, 9}};
    map.MockSetFindFullRowsAndColumns(cells, rows, columns);
    EXPECT_EQ(rows, (std::vector<int>{99, 4, 1}));
    EXPECT_TRUE(columns.empty());
}

TEST_P(BlockDataMapTest, ClearRowSetFreesTheRowAndCallsTheHookInAscendingX) {
    // Built directly and not through Board(), which returns a plain map without the recording
    // hook, so the path has to be set by hand.
    RecordingMap map(8, 8);
    map.SetMaskPathEnabled(GetParam());
    FillRow(map, 3, BlockColor::Blue);
    map.SetPos(Vector2Int(2, 4), BlockColor::Red);
    map.ClearRowSet(3);
    ASSERT_EQ(map.calls.size(), 8u);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(map.calls[x].cell, Vector2Int(x, 3));
        EXPECT_FALSE(map.calls[x].occupiedAtCall) << "hook runs after the cell is freed";
        EXPECT_FALSE(map.HasSet(x, 3));
        // This clear resets the colour too, unlike ClearFullLine.
        EXPECT_EQ(map.GetPosColor(Vector2Int(x, 3)), BlockColor::None);
    }
    EXPECT_TRUE(map.HasSet(2, 4));
    EXPECT_EQ(map.GetPosColor(Vector2Int(2, 4)), BlockColor::Red);
}

TEST_P(BlockDataMapTest, CrossingRowAndColumnClearGiveTheCrossingCellTwoHooks) {
    RecordingMap map(8, 8);
    map.SetMaskPathEnabled(GetParam());
    FillRow(map, 1);
    FillColumn(map, 6);
    map.ClearRowSet(1);
    map.ClearColumnSet(6);
    // Eight hooks for the row, then eight for the column in ascending y. (6, 1) is reported at
    // index 6 and again at 8 + 1, although the row clear had already freed it, so a hook must cope
    // with a cell that was free before.
    ASSERT_EQ(map.calls.size(), 16u);
    EXPECT_EQ(map.calls[6].cell, Vector2Int(6, 1));
    EXPECT_EQ(map.calls[8 + 1].cell, Vector2Int(6, 1));
    EXPECT_EQ(map.calls[15].cell, Vector2Int(6, 7));
    EXPECT_TRUE(map.Empty());
}

TEST_P(BlockDataMapTest, ClearingALineOffTheBoardIsRejected) {
    auto map = Board();
    EXPECT_THROW(map.ClearRowSet(8), std::out_of_range);
    EXPECT_THROW(map.ClearColumnSet(-1), std::out_of_range);
}

TEST_P(BlockDataMapTest, ClearFullLineFreesCrossingLinesAndKeepsColoursAndHooksQuiet) {
    RecordingMap map(8, 8);
    map.SetMaskPathEnabled(GetParam());
    FillRow(map, 0, BlockColor::Purple);
    FillColumn(map, 0, BlockColor::Purple);
    map.SetPos(Vector2Int(4, 4), BlockColor::Blue2);
    // Row 0 and column 0 share (0, 0). Both must be recognised as full before either is freed, or
    // the second would lack that cell and stay.
    map.ClearFullLine();
    EXPECT_FALSE(map.HasSet(0, 0));
    EXPECT_EQ(map.SetCount(), 1);
    EXPECT_TRUE(map.HasSet(4, 4));
    EXPECT_EQ(map.GetPosColor(Vector2Int(0, 0)), BlockColor::Purple);
    EXPECT_EQ(map.GetPosColor(Vector2Int(7, 0)), BlockColor::Purple);
    EXPECT_TRUE(map.calls.empty());
}

TEST_P(BlockDataMapTest, RestoreCopiesOccupancyAndColoursWhenTheSourceHasThem) {
    auto map = Board();
    map.SetPos(Vector2Int(1, 1), BlockColor::Red);
    auto source = Board();
    source.SetPos(Vector2Int(2, 5), BlockColor::Green);
    // The colours are replaced as a whole: (1, 1) loses its Red because the source has None there.
    map.Restore(source);
    EXPECT_FALSE(map.HasSet(1, 1));
    EXPECT_TRUE(map.HasSet(2, 5));
    EXPECT_EQ(map.GetPosColor(Vector2Int(2, 5)), BlockColor::Green);
    EXPECT_EQ(map.GetPosColor(Vector2Int(1, 1)), BlockColor::None);
    EXPECT_EQ(map.TotalCount(), 64);
}

TEST_P(BlockDataMapTest, CopyToCopiesOccupancyOnly) {
    auto map = Board();
    map.SetPos(Vector2Int(0, 0), BlockColor::Red);
    auto target = Board();
    target.SetPos(Vector2Int(3, 3), BlockColor::Orange);
    // The target keeps its own colours, so afterwards (3, 3) is free but still Orange, and (0, 0)
    // is occupied with None.
    map.CopyTo(target);
    EXPECT_TRUE(target.HasSet(0, 0));
    EXPECT_FALSE(target.HasSet(3, 3));
    EXPECT_EQ(target.GetPosColor(Vector2Int(0, 0)), BlockColor::None);
    EXPECT_EQ(target.GetPosColor(Vector2Int(3, 3)), BlockColor::Orange);
}

TEST_P(BlockDataMapTest, CopiesBetweenMapsOfDifferentSizesAreRejected) {
    auto map = Board();
    // A size mismatch is refused outright; there is no copy of the overlapping part.
    auto other = Board(5, 5);
    EXPECT_THROW(map.Restore(other), std::invalid_argument);
    EXPECT_THROW(map.CopyTo(other), std::invalid_argument);
}

TEST_P(BlockDataMapTest, CloneIsAnIndependentPlainCopyWithoutColours) {
    auto map = Board();
    map.SetPos(Vector2Int(6, 1), BlockColor::Red);
    auto clone = map.Clone();
    // The clone takes over the path setting along with the cells.
    EXPECT_EQ(clone.UsesMaskPath(), GetParam());
    EXPECT_EQ(clone.Grid(), map.Grid());
    EXPECT_EQ(clone.GetPosColor(Vector2Int(6, 1)), BlockColor::None);
    clone.SetPos(Vector2Int(0, 0), BlockColor::Red);
    EXPECT_FALSE(map.HasSet(0, 0));
    EXPECT_EQ(clone.TotalCount(), 64);
}

TEST_P(BlockDataMapTest, OffsetMapPairsShapeCellsWithBoardCells) {
    std::map<Vector2Int, Vector2Int> cells;
    // Each filled shape cell is paired with itself plus the anchor, so (1, 1) goes to (4, 5). The
    // empty cell (1, 0) gets no entry.
    EXPECT_TRUE(BlockDataMap::GetOffsetMatrixMap(Shape({"#.", "##"}), Vector2Int(3, 4), cells));
    const std::map<Vector2Int, Vector2Int> expected = {
        {{0, 0}, {3, 4}}, {{0, 1}, {3, 5}}, {{1, 1}, {4, 5}}};
    EXPECT_EQ(cells, expected);
    // The map still holds (0, 0) from the first call, and a second shape with that cell is refused
    // instead of overwriting the entry. Callers should start with an empty map.
    EXPECT_THROW(BlockDataMap::GetOffsetMatrixMap(Shape({"#"}), Vector2Int(0, 0), cells),
                 std::invalid_argument);
}

TEST_P(BlockDataMapTest, AnySetStopsAtTheFirstOccupiedCell) {
    auto map = Board();
    map.SetPos(Vector2Int(1, 1), BlockColor::Red);
    // (8, 8) would throw if it were reached, but the hit at (1, 1) ends the walk first. In the
    // list off nothing is hit before it, so that call does throw.
    const std::vector<Vector2Int> hit = {{0, 0}, {1, 1}, {8, 8}};
    EXPECT_TRUE(map.AnySet(hit));
    const std::vector<Vector2Int> miss = {{0, 0}, {2, 2}};
    EXPECT_FALSE(map.AnySet(miss));
    const std::vector<Vector2Int> off = {{0, 0}, {8, 8}};
    EXPECT_THROW((void)map.AnySet(off), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, BlockDataMapTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Mask" : "Grid"; });

TEST(BlockDataMap, PrintMapWritesRowsTopFirstOrBottomFirst) {
    BoolGrid grid(3, 2);
    // (2, 0) is the third character of row 0. With true that row is written first, with false
    // last; '+' is an occupied cell and '=' a free one.
    grid.Set(2, 0, true);
    EXPECT_EQ(BlockDataMap::PrintMap(grid, true), "==+\n===\n");
    EXPECT_EQ(BlockDataMap::PrintMap(grid, false), "===\n==+\n");
    EXPECT_EQ(BlockDataMap::PrintMap(BoolGrid(3, 0), true), "");
}

TEST(BlockDataMap, ParameterlessMapHasNoGrids) {
    const BlockDataMap map;
    EXPECT_EQ(map.Width(), 0);
    EXPECT_EQ(map.Height(), 0);
    EXPECT_EQ(map.TotalCount(), 0);
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.ToString(), "");
    // With a size of 0 by 0 there is no valid position, not even the origin.
    EXPECT_THROW((void)map.HasSet(Vector2Int(0, 0)), std::out_of_range);
}

TEST(BlockDataMap, MapFromGridCopiesTheGrid) {
    BoolGrid grid = GridFromRows({"#.", ".#", "##"});
    BlockDataMap map(grid);
    // Changed only after the map was built, so it would show up in the map if the two shared their
    // cells.
    grid.Set(1, 0, true);
    EXPECT_EQ(map.Width(), 2);
    EXPECT_EQ(map.Height(), 3);
    EXPECT_EQ(map.TotalCount(), 6);
    EXPECT_EQ(map.SetCount(), 4);
    EXPECT_FALSE(map.HasSet(1, 0));
    EXPECT_EQ(map.GetPosColor(Vector2Int(0, 0)), BlockColor::None);
}

TEST(BlockDataMap, NegativeSizeIsRejected) {
    EXPECT_THROW(BlockDataMap(-1, 8), std::invalid_argument);
}

TEST(BlockDataMap, LargeBoardsUseTheGridPath) {
    BlockDataMap map(9, 9);
    EXPECT_FALSE(map.UsesMaskPath());
    // One side is longer than 8, yet its 64 cells still allow the mask path; the 81 cells of the 9
    // by 9 board do not.
    BlockDataMap wide(16, 4);
    EXPECT_TRUE(wide.UsesMaskPath());
    map.SetPos(Vector2Int(8, 8), BlockColor::Red);
    EXPECT_EQ(map.FindCanPutPosition(GridFromRows({"#"})), (std::array<int, 2>{0, 0}));
    // The corner (8, 8) has two neighbours on the board, both free.
    EXPECT_EQ(map.GetEdgeNum(), 2);
}

TEST(BlockDataMap, SwitchingPathsKeepsTheCells) {
    BlockDataMap map(8, 8);
    map.SetMaskPathEnabled(false);
    map.SetPos(Vector2Int(2, 2), BlockColor::Red);
    // The cell was set while the mask path was off, so switching it on must bring the mask into
    // line with the grid. Otherwise the count and the fit check below would miss the cell.
    map.SetMaskPathEnabled(true);
    EXPECT_TRUE(map.UsesMaskPath());
    EXPECT_EQ(map.SetCount(), 1);
    EXPECT_FALSE(map.CanPut(GridFromRows({"#"}), 2, 2));
}

}  // namespace
