#include "block_generation/search/GreedyClearSearch.h"

#include "support/FakeStopwatch.h"
#include "support/ScriptedRandomSource.h"
#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BlockDataMap;
using search_test::BoardFromRows;
using search_test::OnGridPath;
using testing_support::FakeStopwatch;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::BlockPlaceInfo;

namespace {

const std::vector<int> Identity = {0, 1, 2};

// Three domino holes and nothing else free: (0, 0)-(1, 0), (2, 1)-(3, 1) and (0, 2)-(0, 3).
// 11 exposed edges. Filling the row-1 hole leaves 6 and completes row 1; the row-0 hole 8
// (completes row 0); the column hole 8 (completes rows 2 and 3). Besides the dominoes only the
// diagonal pair 38 fits, across (1, 0)-(2, 1): 8 edges, completing columns 1 and 2.
BlockDataMap DominoHoles() {
    return BoardFromRows({
        "..##",
        "##..",
        ".###",
        ".###",
    });
}

// Left-right symmetric: vertical domino holes at columns 0 and 3 (3 edges each), a horizontal
// one in the middle of row 2 (4 edges). 10 edges.
BlockDataMap MirrorHoles() {
    return BoardFromRows({
        ".##.",
        ".##.",
        "#..#",
    });
}

struct ClearRun {
    std::vector<int> returned;
    std::array<int, 3> ids;
    std::vector<BlockPlaceInfo> infos;
};

ClearRun Clear(const BlockDataMap& board, std::array<int, 3> ids, int maxBlockId,
               FakeStopwatch& stopwatch) {
    ScriptedRandomSource random(Identity);
    ClearRun run{{}, ids, {}};
    run.returned = BlockGenerateHelper::GenerateAlgorithmClear(board, run.ids, maxBlockId,
                                                               run.infos, stopwatch, random);
    return run;
}

}  // namespace

TEST(GreedyClearSearch, EachSlotTakesTheLowestEdgeCountLineCompletingPlacement) {
    for (const auto& board : {DominoHoles(), OnGridPath(DominoHoles())}) {
        FakeStopwatch stopwatch;
        const auto run = Clear(board, {7, 8, 9}, 42, stopwatch);
        // Slot 0: row-1 hole (6). Slot 1: row 1 stays full, so every placement completes a
        // line; the row-0 hole leaves 3. Slot 2: the column hole leaves 0.
        EXPECT_EQ(run.ids, (std::array<int, 3>{3, 3, 2}));
        EXPECT_EQ(run.infos, (std::vector<BlockPlaceInfo>{{3, {2, 1}}, {3, {0, 0}}, {2, {0, 2}}}));
        EXPECT_EQ(run.returned, (std::vector<int>{3, 3, 2}));
        EXPECT_EQ(stopwatch.Readings(), 3 * 41) << "read after each id 42 to 2 of each slot";
    }
}

TEST(GreedyClearSearch, EqualEdgeCountsKeepTheFirstPlacementFound) {
    for (const auto& board : {MirrorHoles(), OnGridPath(MirrorHoles())}) {
        FakeStopwatch stopwatch;
        const auto run = Clear(board, {7, 8, 9}, 3, stopwatch);
        // Slot 0: the middle hole (6, completes row 2). Slot 1: both column holes leave 3; the
        // one at x 0 is found first and the other is not lower. Slot 2: the other one.
        EXPECT_EQ(run.infos, (std::vector<BlockPlaceInfo>{{3, {1, 2}}, {2, {0, 0}}, {2, {3, 0}}}));
    }
}

TEST(GreedyClearSearch, EmptyBoardChoosesNothing) {
    // Every placement raises the edge count from 0, so no slot has a choice.
    FakeStopwatch stopwatch;
    const auto run = Clear(BlockDataMap(8, 8), {5, 6, 7}, 42, stopwatch);
    EXPECT_EQ(run.ids, (std::array<int, 3>{5, 6, 7}));
    EXPECT_TRUE(run.infos.empty());
    EXPECT_EQ(run.returned, (std::vector<int>{5, 6, 7}));
}

TEST(GreedyClearSearch, SpentBudgetLeavesLaterSlotsTheLargestIdOnly) {
    // 12 ms per reading: slot 0 reads 12, 24, 36 after ids 42, 41, 40 and stops the stopwatch;
    // slots 1 and 2 then end after id 42. None of those ids fits, so nothing is chosen.
    FakeStopwatch stopwatch(12);
    const auto run = Clear(DominoHoles(), {7, 8, 9}, 42, stopwatch);
    EXPECT_EQ(run.ids, (std::array<int, 3>{7, 8, 9}));
    EXPECT_TRUE(run.infos.empty());
    EXPECT_EQ(stopwatch.Readings(), 5);
    EXPECT_FALSE(stopwatch.IsRunning());
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 36) << "a stopped stopwatch keeps its reading";
}

TEST(AddClear201, FillsSlotsOnAnyBoardSizeAndReturnsThemRotated) {
    for (const auto& board : {MirrorHoles(), OnGridPath(MirrorHoles())}) {
        std::array<int, 3> initial = {7, 8, 9};
        // Slot choices as in the greedy clear search: 3, 2, 2.
        EXPECT_EQ(BlockGenerateHelper::OfferNewBlockDramaAddClear201(board, initial, 500, 4119,
                                                                     false, false, 42),
                  (std::array<int, 3>{2, 3, 2}));
        EXPECT_EQ(initial, (std::array<int, 3>{3, 2, 2}));
    }
}

TEST(AddClear201, EntropyThresholdSkipsBoardsWithFortyEmptyCells) {
    // Three cells a row on a diagonal band: no full line, 24 set, 40 empty.
    BlockDataMap board(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int k = 0; k < 3; ++k)
            board.SetPos((y + k) % 8, y, search_test::BlockColor::None);
    }
    std::array<int, 3> initial = {5, 6, 7};
    EXPECT_EQ(BlockGenerateHelper::OfferNewBlockDramaAddClear201(board, initial, 0, 4119, false,
                                                                 true, 42),
              (std::array<int, 3>{5, 6, 7}));
    EXPECT_EQ(initial, (std::array<int, 3>{5, 6, 7}));

    board.SetPos(3, 0, search_test::BlockColor::None);  // 39 empty: the search runs
    std::array<int, 3> withThreshold = {5, 6, 7};
    std::array<int, 3> without = {5, 6, 7};
    const auto searched = BlockGenerateHelper::OfferNewBlockDramaAddClear201(
        board, withThreshold, 0, 4119, false, true, 42);
    EXPECT_EQ(searched, BlockGenerateHelper::OfferNewBlockDramaAddClear201(board, without, 0, 4119,
                                                                           false, false, 42));
    EXPECT_EQ(searched, (std::array<int, 3>{withThreshold[2], withThreshold[0], withThreshold[1]}));
}
