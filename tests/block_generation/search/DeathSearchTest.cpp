#include "block_generation/search/DeathSearch.h"

#include "support/FakeStopwatch.h"
#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BlockDataMap;
using search_test::BoardFromRows;
using search_test::OnGridPath;
using testing_support::FakeStopwatch;

namespace {

// The horizontal domino (3) fits only at (1, 0), where it completes row 0; single cells (1)
// fit anywhere. The bar of 4 (17) and the square of 2 (9) fit nowhere. Below row 0 the free
// cells never touch, and no column can be completed by a domino and a single cell, so the only
// line a pair of them can clear is row 0: after that the bar fits in row 0, the square still
// nowhere.
BlockDataMap RowZeroBoard() {
    return BoardFromRows({
        "#..#",
        ".#.#",
        "#.#.",
        ".#.#",
        "#.#.",
        ".#.#",
    });
}

std::optional<std::vector<int>> Death(const BlockDataMap& board, const std::vector<int>& ids) {
    FakeStopwatch stopwatch;
    return BlockGenerateHelper::GenerateDeath(board, ids, stopwatch);
}

}  // namespace

TEST(DeathSearch, ThirdIsOneThatNoPairCanMakeRoomFor) {
    for (const auto& board : {RowZeroBoard(), OnGridPath(RowZeroBoard())}) {
        // The bar comes first among the ids that fit nowhere but can be placed after the pair.
        EXPECT_EQ(Death(board, {3, 1, 17, 9}), (std::vector<int>{3, 1, 9}));
        EXPECT_EQ(Death(board, {1, 3, 9, 17}), (std::vector<int>{1, 3, 9}));
    }
}

TEST(DeathSearch, NothingWhenEveryPairLetsEveryThirdIn) {
    EXPECT_EQ(Death(RowZeroBoard(), {3, 1, 17}), std::nullopt);
    EXPECT_EQ(Death(OnGridPath(RowZeroBoard()), {3, 1, 17}), std::nullopt);
}

TEST(DeathSearch, NothingWithoutIdsThatFitOrIdsThatDoNot) {
    EXPECT_EQ(Death(RowZeroBoard(), {17, 9}), std::nullopt) << "none fits";
    EXPECT_EQ(Death(RowZeroBoard(), {3, 1}), std::nullopt) << "all fit";
    EXPECT_EQ(Death(RowZeroBoard(), {3, 17, 9}), std::nullopt) << "one id fits: no pair";
    EXPECT_EQ(Death(RowZeroBoard(), {3, 3, 17, 9}), std::nullopt) << "a pair of one value";
}

TEST(DeathSearch, IdsWithoutATemplateAreNeverTheThird) {
    // 99 and 0 fit nowhere because they have no shape; offering them would give a group with
    // nothing to place.
    EXPECT_EQ(Death(RowZeroBoard(), {3, 99, 1, 0, 17, 9}), (std::vector<int>{3, 1, 9}));
    EXPECT_EQ(Death(RowZeroBoard(), {3, 1, 99, 17}), std::nullopt);
}

TEST(DeathSearch, ReadsTheBudgetBeforeEachPair) {
    const std::vector<int> ids = {3, 1, 17, 9};
    FakeStopwatch atLimit(100);
    EXPECT_EQ(BlockGenerateHelper::GenerateDeath(RowZeroBoard(), ids, atLimit),
              (std::vector<int>{3, 1, 9}));
    EXPECT_EQ(atLimit.Readings(), 1);
    EXPECT_EQ(atLimit.Restarts(), 1);

    FakeStopwatch spent(101);
    EXPECT_EQ(BlockGenerateHelper::GenerateDeath(RowZeroBoard(), ids, spent), std::nullopt);

    // Every pair tried: (3, 1) and (1, 3), one reading each.
    FakeStopwatch counting;
    EXPECT_EQ(
        BlockGenerateHelper::GenerateDeath(RowZeroBoard(), std::vector<int>{3, 1, 17}, counting),
        std::nullopt);
    EXPECT_EQ(counting.Readings(), 2);
}
