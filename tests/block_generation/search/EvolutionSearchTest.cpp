#include "block_generation/search/BlockGenerateBestPositionFinder.h"
#include "block_generation/search/BlockGenerateBestWayFinder.h"
#include "block_generation/search/EvolutionSearch.h"

#include "support/FakeStopwatch.h"
#include "support/ScriptedRandomSource.h"
#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BlockDataMap;
using search_test::OnGridPath;
using testing_support::FakeStopwatch;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::BlockGenerateBestPositionFinder;
using Velmora::scripts::BlockGenerate::BlockGenerateBestWayFinder;

// On a board of one row the edge count is the number of set/free boundaries inside the row.
// Template ids: 1 single cell, 3 horizontal domino, 5 horizontal bar of 3.

TEST(BestPositionFinder, KeepsTheBestOfEveryWalkUntilReset) {
    const BlockDataMap row(3, 1);
    for (const auto& board : {row, OnGridPath(row)}) {
        BlockGenerateBestPositionFinder finder(board, false);
        EXPECT_EQ(finder.BestEdgeNum(), -1);
        const std::vector<int> single = {1};
        finder.FindBestWay(board, single, 0, 1);  // "#..", ".#.", "..#": 1, 2, 1
        EXPECT_EQ(finder.BestEdgeNum(), 2);
        EXPECT_EQ(finder.ResultBlockIds(), single);
        const std::vector<int> domino = {3};
        finder.FindBestWay(board, domino, 0, 1);  // 1 at best: not better
        EXPECT_EQ(finder.BestEdgeNum(), 2);
        EXPECT_EQ(finder.ResultBlockIds(), single);
        finder.ResetState();
        finder.FindBestWay(board, domino, 0, 1);
        EXPECT_EQ(finder.BestEdgeNum(), 1);
        EXPECT_EQ(finder.ResultBlockIds(), domino);

        BlockGenerateBestPositionFinder fewest(board, true);
        const std::vector<int> both = {1, 3};
        fewest.FindBestWay(board, both, 0, 2);  // three cells in a row of three: 0
        EXPECT_EQ(fewest.BestEdgeNum(), 0);
        EXPECT_THROW(fewest.FindBestWay(board, both, 0, 3), std::out_of_range);
    }
}

TEST(EvolutionSearch, FirstPairToReachTheMostEdgesWinsAndATripleCompletesIt) {
    // Row of 4, ids shuffled to [1, 3]: (1, 3) and (3, 1) both reach 2 ("#.##"); the first
    // stays. The third is chosen among the other ids; there are none, so among all: [1, 3, 1]
    // fills the row (0), [1, 3, 3] cannot be placed.
    const BlockDataMap row(4, 1);
    for (const auto& board : {row, OnGridPath(row)}) {
        ScriptedRandomSource random({1, 1});
        FakeStopwatch stopwatch;
        const std::vector<int> ids = {3, 1};
        EXPECT_EQ(
            BlockGenerateHelper::GenerateAlgorithmEvolution(board, ids, false, stopwatch, random),
            (std::vector<int>{1, 3, 1}));
        EXPECT_EQ(stopwatch.Restarts(), 2);
        EXPECT_EQ(stopwatch.Readings(), 4) << "two pairs, two candidates";
    }
}

TEST(EvolutionSearch, FindMinSeeksTheFewestEdges) {
    // Row of 5, ids [1, 3, 5]. Most: (1, 3) reaches 3 ("#.##."), nothing beats it. Fewest:
    // (1, 3) gets 1, (3, 5) fills the row: 0. No third fits after either pair; the only
    // candidate then replaces the empty result.
    const BlockDataMap row(5, 1);
    const std::vector<int> ids = {1, 3, 5};
    for (const auto& board : {row, OnGridPath(row)}) {
        FakeStopwatch stopwatch;
        ScriptedRandomSource most({0, 1, 2});
        EXPECT_EQ(
            BlockGenerateHelper::GenerateAlgorithmEvolution(board, ids, false, stopwatch, most),
            (std::vector<int>{1, 3, 5}));
        ScriptedRandomSource fewest({0, 1, 2});
        EXPECT_EQ(
            BlockGenerateHelper::GenerateAlgorithmEvolution(board, ids, true, stopwatch, fewest),
            (std::vector<int>{3, 5, 1}));
    }
}

TEST(EvolutionSearch, UnplaceablePairsReplaceEachOtherAndTheBudgetCutsEachPhase) {
    // Nothing fits a single cell's board, so every pair and every third replaces the result.
    const BlockDataMap cell(1, 1);
    const std::vector<int> ids = {3, 5};
    BlockGenerateBestWayFinder all(cell, false);
    FakeStopwatch unlimited;
    all.FindBestBlocks(ids, unlimited);
    EXPECT_EQ(all.ResultBlockIds(), (std::vector<int>{5, 3, 5}));
    EXPECT_EQ(all.BestEdgeNum(), -1);

    // Each reading says 61 ms: one pair, then one candidate.
    BlockGenerateBestWayFinder cut(cell, false);
    FakeStopwatch spent(61);
    cut.FindBestBlocks(ids, spent);
    EXPECT_EQ(cut.ResultBlockIds(), (std::vector<int>{3, 5, 3}));
    EXPECT_EQ(spent.Readings(), 2);
    EXPECT_EQ(spent.Restarts(), 2);
}

TEST(EvolutionSearch, NoTwoDifferentIdsGiveNoIds) {
    FakeStopwatch stopwatch;
    ScriptedRandomSource random({0, 0});
    const std::vector<int> same = {4, 4};
    EXPECT_TRUE(BlockGenerateHelper::GenerateAlgorithmEvolution(BlockDataMap(8, 8), same, false,
                                                                stopwatch, random)
                    .empty());
    EXPECT_EQ(stopwatch.Restarts(), 1) << "no second phase without a pair";
}
