/*
 * Checks the bitmap that marks every anchor where a shape fits on a board against a slow test of
 * one anchor at a time. Random boards of several sizes are tried with all 51 templates, and
 * hand-written boards cover corners and column ends. Bitmaps are decoded into anchor lists, x
 * outer and y inner, so results from the bitmap, the callback walk and the slow test can be
 * compared directly, order included.
 */
#include "BoardTestSupport.h"
#include "engine/core/Random.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/BoardMask.h"
#include "game_rules/GameConstant.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Velmora::scripts::Constant::GameConstant;
using Velmora::scripts::GameLogic::BlockColor;
using Velmora::scripts::GameLogic::BlockDataMap;
using Velmora::scripts::GameLogic::BoolGrid;
using Velmora::scripts::GameLogic::Vector2Int;
namespace BoardMask = Velmora::scripts::GameLogic::BoardMask;

// The anchors the per-anchor fit test of the plain grids accepts, x outer and y inner, over
// the anchors whose bounding box lies on the board.
std::vector<Vector2Int> PerAnchorFits(const BlockDataMap& board, const BoolGrid& shape) {
    // The reference must not use the word path it is meant to check, so both board and shape have
    // their words turned off. Working on copies leaves the caller's board and shape on the word
    // path for the other checks.
    BlockDataMap plain = board.Clone();
    plain.SetMaskPathEnabled(false);
    BoolGrid plainShape = shape;
    plainShape.SetMaskEnabled(false);
    std::vector<Vector2Int> fits;
    // The bounds keep the whole bounding box on the board: a shape 3 wide on a board 8 wide is
    // tried at x 0 to 5. A shape larger than the board runs no iteration and yields an empty list.
    for (int x = 0; x + shape.Width() <= board.Width(); ++x) {
        for (int y = 0; y + shape.Height() <= board.Height(); ++y) {
            if (plain.CanPut(plainShape, x, y)) fits.emplace_back(x, y);
        }
    }
    return fits;
}

// Turns a fit bitmap into anchors. A cell's bit is x * stride + y, so bit 61 at stride 8 is (7,
// 5). Reading bits from low to high therefore gives x outer and y inner, the order of the
// reference list.
std::vector<Vector2Int> MapAnchors(std::uint64_t map, int stride) {
    std::vector<Vector2Int> anchors;
    // Clearing the lowest set bit each time visits set bits only and stops at zero, so an empty
    // map gives no anchors.
    for (; map != 0; map &= map - 1) {
        const int bit = std::countr_zero(map);
        anchors.emplace_back(bit / stride, bit % stride);
    }
    return anchors;
}

// Keeps the anchors in the order of the callbacks, so comparing the list also checks the visiting
// order.
std::vector<Vector2Int> ForEachFitAnchors(const BlockDataMap& board, const BoolGrid& shape) {
    std::vector<Vector2Int> anchors;
    board.ForEachFit(shape, [&](int x, int y) { anchors.emplace_back(x, y); });
    return anchors;
}

BlockDataMap RandomBoard(engine::Random& random, int width, int height) {
    BlockDataMap board(width, height);
    // One fill percentage is drawn per board, so boards range from empty, where large shapes fit,
    // to crowded, where few do.
    const int fill = random.Range(0, 90);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (random.Range(0, 100) < fill) board.SetPos(x, y, BlockColor::Red);
        }
    }
    return board;
}

struct BoardSize {
    int width;
    int height;
};

// Stride 8 for the 8 x 8 board and smaller ones; boards of other strides take the shapes'
// words re-laid.
class FitMapOnRandomBoards : public ::testing::TestWithParam<BoardSize> {};

TEST_P(FitMapOnRandomBoards, EqualsThePerAnchorFitTestForEveryTemplate) {
    const auto [width, height] = GetParam();
    // The seed depends on the size, so each size gets its own boards and a failing round comes up
    // again on the next run. Mixing in width * 100 keeps 4 x 16 and 16 x 4 apart.
    engine::Random random(0xF17 + static_cast<std::uint64_t>(width * 100 + height));
    for (int round = 0; round < 60; ++round) {
        const BlockDataMap board = RandomBoard(random, width, height);
        // The bitmap is computed from the board's word, so the comparison needs a board that has
        // one.
        ASSERT_TRUE(board.UsesMaskPath());
        for (int id = 1; id <= 51; ++id) {
            const BoolGrid& shape = GameConstant::GetTamselTemplate(id, false)->Grid();
            // May be empty, as for a bar of five on the 3 x 3 board; the bitmap must then be zero.
            const auto expected = PerAnchorFits(board, shape);
            SCOPED_TRACE(::testing::Message() << "template " << id << " round " << round << "\n"
                                              << board.ToString());
            // The map marks board cells, so it is decoded with the board's stride, even where the
            // shape's own layout has another.
            ASSERT_EQ(MapAnchors(BoardMask::FitMap(board.Grid().Mask(), board.Grid().Layout(),
                                                   shape.Mask(), shape.Layout()),
                                 board.Grid().MaskStride()),
                      expected);
            ASSERT_EQ(ForEachFitAnchors(board, shape), expected);
            using Anchor = std::array<int, 2>;
            // The search reports no fit as (-1, -1), otherwise the first anchor in scan order:
            // lowest x, then lowest y.
            const Anchor first =
                expected.empty() ? Anchor{-1, -1} : Anchor{expected[0].x, expected[0].y};
            ASSERT_EQ(board.FindCanPutPosition(shape), first);
        }
    }
}

// Each size has at most 64 cells, as the word needs. The sizes with a side of 16 or 32 go beyond
// stride 8 and so exercise the re-laying of shape words.
INSTANTIATE_TEST_SUITE_P(Sizes, FitMapOnRandomBoards,
                         ::testing::Values(BoardSize{8, 8}, BoardSize{5, 7}, BoardSize{3, 3},
                                           BoardSize{4, 16}, BoardSize{16, 4}, BoardSize{2, 32}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence an
                             // x between the numbers.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// One hand-worked board and shape. The name becomes part of the test name, so it must be unique
// and free of spaces and punctuation.
struct EdgeCase {
    const char* name;
    std::vector<std::string> shape;
    // The board's filled cells, rows top-down ('#').
    std::vector<std::string> board;
    // The anchors where the shape fits, x outer and y inner.
    std::vector<Vector2Int> fits;
};

// The first row sets the width, so no later row may be longer; a shorter one ends in empty cells.
// No rows at all give a 0 x 0 grid.
BoolGrid FromRows(const std::vector<std::string>& rows) {
    BoolGrid grid(static_cast<int>(rows.empty() ? 0 : rows[0].size()),
                  static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '#') grid.Set(static_cast<int>(x), static_cast<int>(y), true);
        }
    }
    return grid;
}

class FitMapAtTheBorders : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(FitMapAtTheBorders, FindsExactlyTheAnchorsOnTheBoard) {
    const EdgeCase& edge = GetParam();
    const BlockDataMap board(FromRows(edge.board));
    const BoolGrid shape = FromRows(edge.shape);
    // Holding the slow test to the hand-written anchors as well gives the random tests a reference
    // that is itself checked.
    EXPECT_EQ(PerAnchorFits(board, shape), edge.fits);
    EXPECT_EQ(MapAnchors(BoardMask::FitMap(board.Grid().Mask(), board.Grid().Layout(), shape.Mask(),
                                           shape.Layout()),
                         board.Grid().MaskStride()),
              edge.fits);
    EXPECT_EQ(ForEachFitAnchors(board, shape), edge.fits);
}

// Every board is 8 x 8 with one free cell or line where the shape can only just go: a row
// that would wrap into the next column, or a column that would run off the right, must
// never count.
const std::vector<std::string> kFullBut7 = {"#######.", "#######.", "#######.", "#######.",
                                            "#######.", "#######.", "#######.", "#######."};

// The limits follow from the sizes: a bar 5 high in a column of 8 starts at y 0 to 3, and a 3 x 3
// square on an empty board has 6 * 6 = 36 anchors. Neighbouring bits need not be neighbouring
// cells: at stride 8, (0, 7) is bit 7 and (1, 0) is bit 8. The last case shows that only a shape's
// filled cells must find room, since the gap of the L lies over filled cells.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitMapAtTheBorders,
    ::testing::Values(EdgeCase{"OneCellInTheBottomRightCorner",
                               {"#"},
                               {"########", "########", "########", "########", "########",
                                "########", "########", "#######."},
                               {{7, 7}}},
                      EdgeCase{"OneCellInTheTopLeftCorner",
                               {"#"},
                               {".#######", "########", "########", "########", "########",
                                "########", "########", "########"},
                               {{0, 0}}},
                      EdgeCase{"TallBarDownTheLastColumn",
                               {"#", "#", "#", "#", "#"},
                               kFullBut7,
                               {{7, 0}, {7, 1}, {7, 2}, {7, 3}}},
                      EdgeCase{"WideBarNeverWrapsIntoTheLastColumn", {"#####"}, kFullBut7, {}},
                      EdgeCase{"WideBarAlongTheBottomRow",
                               {"#####"},
                               {"########", "########", "########", "########", "########",
                                "########", "########", "........"},
                               {{0, 7}, {1, 7}, {2, 7}, {3, 7}}},
                      EdgeCase{"TallBarNeverWrapsFromTheBottomRowIntoTheNextColumn",
                               {"#", "#", "#", "#", "#"},
                               {"########", "########", "########", "########", "########",
                                "########", "########", "........"},
                               {}},
                      EdgeCase{"SquareInTheBottomRightCorner",
                               {"###", "###", "###"},
                               {"########", "########", "########", "########", "########",
                                "#####...", "#####...", "#####..."},
                               {{5, 5}}},
                      EdgeCase{
                          "SquareOnAnEmptyBoard",
                          {"###", "###", "###"},
                          {"........", "........", "........", "........", "........", "........",
                           "........", "........"},
                          {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2},
                           {1, 3}, {1, 4}, {1, 5}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5},
                           {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {4, 0}, {4, 1}, {4, 2},
                           {4, 3}, {4, 4}, {4, 5}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}},
                      EdgeCase{"LWhoseCornerTakesTheBottomRightCell",
                               {"..#", "..#", "###"},
                               {"########", "########", "########", "########", "########",
                                "#######.", "#######.", ".....###"},
                               {}},
                      EdgeCase{"LAlongTheBottomAndTheLastColumn",
                               {"..#", "..#", "###"},
                               {"########", "########", "########", "########", "########",
                                "#######.", "#######.", "#####..."},
                               {{5, 5}}},
                      EdgeCase{"LWithItsGapOverAFilledCell",
                               {"#..", "#..", "###"},
                               {"########", "########", "########", "########", "########",
                                ".#######", ".#######", "...#####"},
                               {{0, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
