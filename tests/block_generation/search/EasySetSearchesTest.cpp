#include "block_generation/search/EasySetSearches.h"

#include "support/ScriptedRandomSource.h"
#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BlockDataMap;
using search_test::BoardFromRows;
using search_test::EvenBand;
using search_test::OnGridPath;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::ScoreBand;
using Draw = ScriptedRandomSource::Draw;
using Kind = ScriptedRandomSource::Kind;

// Template ids: 1 single cell, 2 vertical domino, 3 horizontal domino, 5 horizontal bar of 3,
// 9 square of 2.

TEST(AddNoClear, IdsThatCompleteALineSomewhereAreDropped) {
    // On an empty 2 x 2 board each domino completes a row or a column wherever it goes, and
    // the square fills the board: the weighted triple stays.
    const BlockDataMap square(2, 2);
    const auto band = EvenBand({3, 2, 9});
    for (const auto& board : {square, OnGridPath(square)}) {
        ScriptedRandomSource random({3, 2, 1, 0, 1, 2});
        EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmAddNoClear(board, band, random),
                  (std::vector<int>{9, 2, 3}));
        EXPECT_EQ(random.Remaining(), 0u) << "no further shuffle once a slot finds nothing";
    }
}

TEST(AddNoClear, OnlyTheSlotsUpToTheFirstMissReplaceTheWeightedIds) {
    // Empty 2 x 2: a single cell never completes a line and is left at its last position,
    // (1, 1). Slot 1 then finds the domino only at (0, 0), completing row 0, and 1 used.
    const BlockDataMap square(2, 2);
    const auto band = EvenBand({3, 1, 9});
    for (const auto& board : {square, OnGridPath(square)}) {
        ScriptedRandomSource random({3, 3, 0, 0, 1, 2, 0, 1, 2});
        EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmAddNoClear(board, band, random),
                  (std::vector<int>{1, 9, 3}));
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST(AddNoClear, EmptyBandGivesNothing) {
    ScriptedRandomSource random({});
    EXPECT_EQ(
        BlockGenerateHelper::GenerateAlgorithmAddNoClear(BlockDataMap(8, 8), ScoreBand(), random),
        std::nullopt);
}

TEST(FindNotClearBlocks, LeavesTheIdAtItsLastFittingPositionOnACopy) {
    const auto board = BoardFromRows({
        "#...",
        "....",
        "....",
    });
    for (const auto& b : {board, OnGridPath(board)}) {
        std::vector<int> used = {3};
        std::optional<BlockDataMap> after;
        const std::vector<int> ids = {3, 99, 5, 1};
        // 3 is used, 99 has no shape, 5 completes row 0 at (1, 0); 1 qualifies.
        EXPECT_EQ(BlockGenerateHelper::FindNotClearBlocks(b, ids, used, after), 1);
        EXPECT_EQ(used, (std::vector<int>{3, 1}));
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->Grid(), BoardFromRows({
                                                   "#...",
                                                   "....",
                                                   "...#",
                                               })
                                     .Grid());
        EXPECT_EQ(b.Grid(), board.Grid()) << "the board itself is left alone";

        EXPECT_EQ(BlockGenerateHelper::FindNotClearBlocks(b, ids, used, after), 0);
        EXPECT_FALSE(after.has_value());
    }
}

TEST(CanPutNoDie, ThreePicksKeptWhenSomeOrderPlacesThemAll) {
    // On an empty 5 x 5 board every square of 3 covers the centre cell, so a second one never
    // fits; a square and two dominoes do. 99 has no shape and is not among the picks.
    const BlockDataMap board5(5, 5);
    const std::vector<int> pool = {13, 99, 3};
    for (const auto& board : {board5, OnGridPath(board5)}) {
        ScriptedRandomSource picks({0, 1, 1});
        EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmCanPutNoDie(board, pool, picks),
                  (std::vector<int>{13, 3, 3}));
        EXPECT_EQ(picks.Draws(), (std::vector<Draw>(3, {Kind::Range, 0, 2})));
        ScriptedRandomSource squares({0, 0, 0});
        EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmCanPutNoDie(board, pool, squares),
                  (std::vector<int>{1, 1, 1}));
    }
}

TEST(CanPutNoDie, NothingFittingGivesSingleCells) {
    ScriptedRandomSource random({});
    const std::vector<int> pool = {9, 5};
    EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmCanPutNoDie(BlockDataMap(2, 1), pool, random),
              (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(random.Draws().empty());
}

TEST(RevivalBlocks, MiddleBlockSmoothsTheBoardOrStaysASingleCell) {
    // Rows 0 and 2 full, row 1 empty: 6 edges. The bar of 3 fills row 1 (0 edges); a domino
    // leaves 3; a single cell 5 at best. A later id wins when it leaves as few or fewer.
    const auto board = BoardFromRows({
        "###",
        "...",
        "###",
    });
    for (const auto& b : {board, OnGridPath(board)}) {
        EXPECT_EQ(BlockGenerateHelper::GenerateRevivalBlocks(b, std::vector<int>{5, 3}),
                  (std::vector<int>{1, 5, 1}));
        EXPECT_EQ(BlockGenerateHelper::GenerateRevivalBlocks(b, std::vector<int>{3, 5}),
                  (std::vector<int>{1, 5, 1}));
        EXPECT_EQ(BlockGenerateHelper::GenerateRevivalBlocks(b, std::vector<int>{3, 1, 9}),
                  (std::vector<int>{1, 3, 1}));
        EXPECT_EQ(BlockGenerateHelper::GenerateRevivalBlocks(b, std::vector<int>{1, 3}),
                  (std::vector<int>{1, 3, 1}));
    }
    // Every placement on an empty board raises its edge count.
    EXPECT_EQ(BlockGenerateHelper::GenerateRevivalBlocks(BlockDataMap(8, 8),
                                                         std::vector<int>{1, 2, 3, 4, 5, 6, 9}),
              (std::vector<int>{1, 1, 1}));
}
