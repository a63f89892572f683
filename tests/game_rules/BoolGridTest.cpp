/*
 * Exercises the two forms in which a grid can hold its cells, one occupancy word or cell-by-cell
 * storage. Writes, copies and switches between the forms must leave the same cells readable, and
 * coordinates or word bits off the grid must throw.
 */
#include "game_rules/BoolGrid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Velmora::scripts::GameLogic::BoolGrid;

namespace {

TEST(BoolGrid, CellAccessOffTheGridIsRefused) {
    BoolGrid grid(3, 2);
    EXPECT_THROW((void)grid.At(3, 0), std::out_of_range);
    EXPECT_THROW((void)grid.At(0, -1), std::out_of_range);
    EXPECT_THROW(grid.Set(-1, 0, true), std::out_of_range);
    EXPECT_THROW((void)grid.Column(3), std::out_of_range);
    EXPECT_THROW(BoolGrid(-1, 2), std::invalid_argument);
}

TEST(BoolGrid, WholeWordWritesShowInEveryReadingOfTheCells) {
    BoolGrid grid(8, 8);
    grid.Set(7, 7, true);
    // The word replaces all cells at once, so (7, 7) set just before is dropped and the filled
    // extent falls from (7, 7) to (2, 5).
    grid.AssignMask(grid.Layout().Bit(2, 5) | grid.Layout().Bit(0, 0));
    EXPECT_TRUE(grid.At(2, 5));
    EXPECT_FALSE(grid.At(7, 7));
    EXPECT_EQ(grid.FilledExtent().maxX, 2);
    EXPECT_EQ(grid.FilledExtent().maxY, 5);
    // A write between the word write and the next cell-by-cell read is kept too.
    grid.Set(4, 1, true);
    EXPECT_EQ(grid.Column(2)[5], 1);
    EXPECT_EQ(grid.Column(4)[1], 1);
    EXPECT_EQ(grid.Column(7)[7], 0);
    const auto columns = grid.ToColumns();
    EXPECT_EQ(BoolGrid::FromColumns(columns), grid);
    grid.SetMaskEnabled(false);
    EXPECT_TRUE(grid.At(2, 5));
    EXPECT_FALSE(grid.At(7, 7));
}

TEST(BoolGrid, WordsWithBitsOffTheGridAreRefused) {
    BoolGrid grid(5, 5);
    EXPECT_THROW(grid.AssignMask(grid.Layout().Bit(5, 0)), std::invalid_argument);
    // A cell's bit is x * 8 + y here, so bit 6 lies inside the word but below a grid only 5 high.
    EXPECT_THROW(grid.AssignMask(std::uint64_t{1} << 6), std::invalid_argument);  // (0, 6)
    // 81 cells cannot fit in 64 bits, so no word exists to assign.
    BoolGrid large(9, 9);
    EXPECT_FALSE(large.HasMask());
    EXPECT_THROW(large.AssignMask(1), std::logic_error);
}

TEST(BoolGrid, EqualityComparesCellsWhateverTheForm) {
    BoolGrid word(4, 3);
    word.Set(3, 2, true);
    BoolGrid plain(4, 3);
    plain.SetMaskEnabled(false);
    plain.Set(3, 2, true);
    EXPECT_EQ(word, plain);
    plain.Set(0, 0, true);
    EXPECT_NE(word, plain);
    // Both grids hold 12 empty cells; the dimensions count too.
    EXPECT_NE(BoolGrid(4, 3), BoolGrid(3, 4));
}

TEST(BoolGrid, CopyingBetweenFormsKeepsTheCells) {
    BoolGrid word(6, 2);
    word.AssignMask(word.Layout().Bit(5, 1) | word.Layout().Bit(1, 0));
    BoolGrid plain(6, 2);
    plain.SetMaskEnabled(false);
    plain.CopyCellsFrom(word);
    EXPECT_TRUE(plain.At(5, 1));
    EXPECT_TRUE(plain.At(1, 0));
    BoolGrid back(6, 2);
    // The source has no word, so the target must derive its word and extent from the cells.
    back.CopyCellsFrom(plain);
    EXPECT_EQ(back.Mask(), word.Mask());
    EXPECT_EQ(back.FilledExtent(), word.FilledExtent());
    EXPECT_THROW(back.CopyCellsFrom(BoolGrid(2, 6)), std::invalid_argument);
}

}  // namespace
