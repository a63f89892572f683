/*
 * Pins down how a board with an extra record per cell treats its three layers: occupancy, colours
 * and extras. The layers travel separately: copy construction takes occupancy and extras but no
 * colours, Restore leaves the extras alone, and RestoreExtData is the separate step that brings
 * those back. Real row and column clears reset extras, while the look-ahead clear does not. An
 * ItemId of 0 is what a cell without a treasure reads. The remaining tests cover building a map
 * from stored grids and the queries that list free or occupied cells.
 */
#include "game_rules/BlockDataMapExtra.h"

#include "BoardTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>

using namespace Velmora::scripts::GameLogic;
using board_test::GridFromRows;

namespace {

BlockGameDataExtra Item(int id) {
    return BlockGameDataExtra{id};
}

TEST(BlockDataMapExtra, CopyKeepsBitsAndTreasuresAndDropsColours) {
    BlockDataMapExtra map(8, 8);
    map.SetPos(Vector2Int(1, 2), BlockColor::Red);
    map.SetPos(Vector2Int(5, 5), BlockColor::Blue);
    map.SetExt(Vector2Int(1, 2), Item(3));
    map.SetExt(6, 6, Item(9));  // a treasure on a free cell is kept as well
    const BlockDataMapExtra copy(map);
    EXPECT_EQ(copy.Grid(), map.Grid());
    EXPECT_EQ(copy.ExtData(), map.ExtData());
    EXPECT_EQ(copy.GetExt(1, 2).ItemId, 3);
    EXPECT_EQ(copy.GetExt(5, 5).ItemId, 0);
    EXPECT_EQ(copy.GetExt(Vector2Int(6, 6)).ItemId, 9);
    // The two coloured cells read None in the copy as well, although they are still occupied
    // there.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(copy.GetPosColor(Vector2Int(x, y)), BlockColor::None);
    }
    EXPECT_EQ(copy.TotalCount(), 64);
    EXPECT_TRUE(copy.UsesMaskPath());
}

TEST(BlockDataMapExtra, CopyIsIndependentAndKeepsThePathChoice) {
    BlockDataMapExtra map(4, 4);
    // A board this small would otherwise take the mask path, so a false in the copy must have come
    // from the source.
    map.SetMaskPathEnabled(false);
    BlockDataMapExtra copy(map);
    EXPECT_FALSE(copy.UsesMaskPath());
    copy.SetPos(Vector2Int(0, 0), BlockColor::Red);
    copy.SetExt(0, 0, Item(4));
    EXPECT_FALSE(map.HasSet(0, 0));
    EXPECT_EQ(map.GetExt(0, 0).ItemId, 0);
}

TEST(BlockDataMapExtra, ClearingARowTakesTreasuresOnlyFromThatRow) {
    BlockDataMapExtra map(8, 8);
    map.SetPos(Vector2Int(4, 2), BlockColor::Red);
    map.SetPos(Vector2Int(4, 3), BlockColor::Red);
    map.SetExt(4, 2, Item(5));
    map.SetExt(4, 3, Item(7));
    map.ClearRowSet(2);
    EXPECT_FALSE(map.HasSet(4, 2));
    EXPECT_EQ(map.GetExt(4, 2).ItemId, 0);
    EXPECT_TRUE(map.HasSet(4, 3));
    EXPECT_EQ(map.GetExt(4, 3).ItemId, 7);
    // (4, 3) lies in column 4, so the column clear takes the treasure that the row clear had left.
    map.ClearColumnSet(4);
    EXPECT_EQ(map.GetExt(4, 3).ItemId, 0);
}

TEST(BlockDataMapExtra, LookAheadClearKeepsTreasures) {
    BlockDataMapExtra map(3, 3);
    for (int x = 0; x < 3; ++x)
        map.SetPos(Vector2Int(x, 1), BlockColor::Red);
    map.SetExt(1, 1, Item(2));
    // Row 1 is full and gets freed, but only in the occupancy. ClearRowSet on the same row would
    // have reset the extra too.
    map.ClearFullLine();
    EXPECT_FALSE(map.HasSet(1, 1));
    EXPECT_EQ(map.GetExt(1, 1).ItemId, 2);
}

TEST(BlockDataMapExtra, ExtrasOffTheGridAreRefused) {
    BlockDataMapExtra map(8, 8);
    EXPECT_THROW(map.SetExt(8, 0, Item(1)), std::out_of_range);
    EXPECT_THROW((void)map.GetExt(Vector2Int(0, -1)), std::out_of_range);
    // A map built without a size has no grids at all, so even (0, 0) is off the grid.
    const BlockDataMapExtra noGrids;
    EXPECT_THROW((void)noGrids.GetExt(0, 0), std::out_of_range);
}

TEST(BlockDataMapExtra, RestoreExtDataNeedsAGridOfTheSameSize) {
    BlockDataMapExtra map(8, 8);
    BlockDataMapExtra saved(8, 8);
    saved.SetExt(2, 7, Item(11));
    map.RestoreExtData(saved);
    EXPECT_EQ(map.GetExt(2, 7).ItemId, 11);
    EXPECT_THROW(map.RestoreExtData(BlockDataMapExtra()), std::invalid_argument);
    EXPECT_THROW(map.RestoreExtData(BlockDataMapExtra(8, 7)), std::invalid_argument);
    // Both refused calls, one with no grids and one a row short, must leave the extras restored
    // earlier as they were.
    EXPECT_EQ(map.GetExt(2, 7).ItemId, 11);
}

TEST(BlockDataMapExtra, RestoreLeavesExtrasForTheirOwnRestore) {
    BlockDataMapExtra map(8, 8);
    map.SetExt(0, 0, Item(6));
    BlockDataMapExtra saved(8, 8);
    saved.SetPos(Vector2Int(3, 3), BlockColor::Green);
    // Only part of the saved state comes back here. A caller that wants the saved treasures too
    // has to call RestoreExtData as well.
    map.Restore(saved);
    EXPECT_TRUE(map.HasSet(3, 3));
    EXPECT_EQ(map.GetExt(0, 0).ItemId, 6);
}

TEST(BlockDataMapExtra, IntMatrixToBoolKeepsIndexOrderAndTakesValuesAboveZero) {
    // The outer list runs over x, so this sets (0, 0) to 1, (0, 1) to 0, (1, 0) to 2 and (1, 1) to
    // -1. The 1 and the 2 become true, the 0 and the -1 false.
    const IntGrid matrix = IntGrid::FromColumns({{1, 0}, {2, -1}});
    const BoolGrid grid = BlockDataMapExtra::IntMatrixToBool(matrix);
    EXPECT_EQ(grid, BoolGrid::FromColumns({{true, false}, {true, false}}));
    // A missing matrix gives a grid of size 0 by 0, not an error.
    const BoolGrid none = BlockDataMapExtra::IntMatrixToBool(std::nullopt);
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(none.Height(), 0);
}

TEST(BlockDataMapExtra, FindEmptyRowPointsListsFreeCellsRowByRow) {
    BlockDataMapExtra empty(8, 8);
    // The stale entry shows that the call replaces the list and does not append to it.
    std::vector<std::vector<Vector2Int>> rows = {{{9, 9}}};
    EXPECT_TRUE(empty.FindEmptyRowPoints(rows));
    ASSERT_EQ(rows.size(), 8u);
    for (int y = 0; y < 8; ++y) {
        ASSERT_EQ(rows[y].size(), 8u);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(rows[y][x], Vector2Int(x, y));
    }

    BlockDataMapExtra full(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            full.SetPos(Vector2Int(x, y), BlockColor::Red);
    }
    // With no free cell the result is false and the list is emptied, here of the eight rows left
    // by the call above.
    EXPECT_FALSE(full.FindEmptyRowPoints(rows));
    EXPECT_TRUE(rows.empty());

    // After this only row 5 has free cells, at x = 0 and x = 3. Full rows get no entry, so an
    // index in rows is not a y coordinate: rows[0] holds row 5.
    full.ClearRowSet(5);
    for (int x = 0; x < 8; ++x) {
        if (x != 0 && x != 3) full.SetPos(Vector2Int(x, 5), BlockColor::Red);
    }
    EXPECT_TRUE(full.FindEmptyRowPoints(rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<Vector2Int>{{0, 5}, {3, 5}}));
}

TEST(BlockDataMapExtra, RowColumnAndAllSetsFollowTheBoardsOwnSize) {
    // Width and height differ so that swapped or fixed dimensions would show. Row 2 and column 9
    // share the cell (9, 2).
    BlockDataMapExtra map(10, 6);
    for (int x = 0; x < 10; ++x)
        map.SetPos(Vector2Int(x, 2), BlockColor::Red);
    for (int y = 0; y < 6; ++y)
        map.SetPos(Vector2Int(9, y), BlockColor::Red);

    // Row 2 adds ten cells to the one already in the set, which makes eleven.
    std::set<Vector2Int> row = {{100, 100}};
    map.GetRowSet(2, row);
    EXPECT_EQ(row.size(), 11u);  // never removes what the caller had
    std::unordered_set<Vector2Int> column;
    map.GetColSet(9, column);
    EXPECT_EQ(column.size(), 6u);

    std::vector<Vector2Int> order;
    // The target may be a type of the caller's own with a fitting insert. This one keeps the order
    // of the calls, which a set would lose.
    struct OrderedCells {
        std::vector<Vector2Int>* cells;
        void insert(Vector2Int c) { cells->push_back(c); }
    } ordered{&order};
    map.GetAllHasSet(ordered);
    // Ten cells in row 2 and six in column 9, less the shared one, make 15. The scan goes column
    // by column: x = 0 to 8 give one cell each at indexes 0 to 8, then x = 9 gives y = 0 to 5 at
    // indexes 9 to 14.
    ASSERT_EQ(order.size(), 15u);
    EXPECT_EQ(order.front(), Vector2Int(0, 2));
    EXPECT_EQ(order[8], Vector2Int(8, 2));
    EXPECT_EQ(order[9], Vector2Int(9, 0));
    EXPECT_EQ(order.back(), Vector2Int(9, 5));

    std::set<Vector2Int> off;
    // The board has six rows, so 5 is the last valid one.
    EXPECT_THROW(map.GetRowSet(6, off), std::out_of_range);
}

TEST(BlockDataMapExtra, FromGridsBuildsAFullMapFromStoredGrids) {
    // Two columns of three cells: only (0, 0) and (1, 2) are occupied.
    const auto grid = BoolGrid::FromColumns({{true, false, false}, {false, false, true}});
    const auto colors =
        ColorGrid::FromColumns({{BlockColor::Red, BlockColor::None, BlockColor::None},
                                {BlockColor::None, BlockColor::None, BlockColor::Orange}});
    const auto extras = Grid2D<BlockGameDataExtra>::FromColumns(
        {{Item(0), Item(0), Item(0)}, {Item(0), Item(0), Item(8)}});
    auto map = BlockDataMapExtra::FromGrids(2, 3, grid, colors, extras);
    EXPECT_EQ(map.Width(), 2);
    EXPECT_EQ(map.Height(), 3);
    EXPECT_EQ(map.TotalCount(), 6);
    EXPECT_TRUE(map.HasColorMap());
    EXPECT_EQ(map.GetPosColor(Vector2Int(1, 2)), BlockColor::Orange);
    EXPECT_EQ(map.GetExt(1, 2).ItemId, 8);
    EXPECT_TRUE(map.HasSet(0, 0));
    EXPECT_TRUE(map.UsesMaskPath());
    std::vector<int> rows, columns;
    // Row 1 is empty in the stored grid, so the two candidate cells alone fill its width of 2.
    map.MockSetFindFullRowsAndColumns(std::vector<Vector2Int>{{0, 1}, {1, 1}}, rows, columns);
    EXPECT_EQ(rows, std::vector<int>{1});

    // Without colours the map keeps none to restore from; without extras all are 0.
    auto bare = BlockDataMapExtra::FromGrids(2, 3, grid, std::nullopt, std::nullopt);
    EXPECT_FALSE(bare.HasColorMap());
    EXPECT_EQ(bare.GetExt(1, 2).ItemId, 0);
    BlockDataMapExtra board(2, 3);
    board.SetPos(Vector2Int(1, 1), BlockColor::Blue);
    // The occupancy of bare frees (1, 1), but there are no colours to copy, so the board keeps its
    // own. A free cell can therefore still report Blue, and colour must not be used to tell
    // whether a cell is occupied.
    board.Restore(bare);
    EXPECT_FALSE(board.HasSet(1, 1));
    EXPECT_EQ(board.GetPosColor(Vector2Int(1, 1)), BlockColor::Blue);
}

TEST(BlockDataMapExtra, FromGridsRejectsMismatchedSizes) {
    const auto grid = BoolGrid(2, 3);
    EXPECT_THROW(BlockDataMapExtra::FromGrids(3, 3, grid, std::nullopt, std::nullopt),
                 std::invalid_argument);
    // A 3 by 2 grid has the right number of cells, but width and height must each match.
    EXPECT_THROW(BlockDataMapExtra::FromGrids(2, 3, grid, ColorGrid(3, 2), std::nullopt),
                 std::invalid_argument);
    EXPECT_THROW(
        BlockDataMapExtra::FromGrids(2, 3, grid, std::nullopt, Grid2D<BlockGameDataExtra>(2, 2)),
        std::invalid_argument);
    // Columns of unequal length are refused earlier, while the grid itself is being built.
    EXPECT_THROW(BoolGrid::FromColumns({{true}, {true, false}}), std::invalid_argument);
}

TEST(BlockDataMapExtra, CloneIsAPlainMapWithoutColoursOrExtras) {
    BlockDataMapExtra map(8, 8);
    map.SetPos(Vector2Int(2, 2), BlockColor::Red);
    map.SetExt(2, 2, Item(4));
    const auto clone = map.Clone();
    // Clone returns the base type by value, so the result has no place for extras.
    static_assert(std::is_same_v<decltype(clone), const BlockDataMap>);
    EXPECT_EQ(clone.Grid(), map.Grid());
    EXPECT_EQ(clone.GetPosColor(Vector2Int(2, 2)), BlockColor::None);
}

// Set on the treasure record is accepted but changes nothing. The other two records throw from Set
// and differ in HasSet: the adventure one answers false, the classic one throws.
TEST(BlockDataElements, OnlyTheTreasureRecordIsUsable) {
    BlockGameDataExtra extra;
    extra.Set();
    EXPECT_FALSE(extra.HasSet());
    EXPECT_EQ(extra.ItemId, 0);
    AdventureBlockMapDataElement adventure;
    EXPECT_THROW(adventure.Set(), std::logic_error);
    EXPECT_FALSE(adventure.HasSet());
    ClassicBlockMapDataElement classic;
    EXPECT_THROW(classic.Set(), std::logic_error);
    EXPECT_THROW((void)classic.HasSet(), std::logic_error);
}

}  // namespace
