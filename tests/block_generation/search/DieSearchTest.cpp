#include "block_generation/search/DieSearch.h"

#include "support/FakeStopwatch.h"
#include "support/ScriptedRandomSource.h"
#include "support/SearchBoards.h"

#include <gtest/gtest.h>

#include <vector>

namespace BlockGenerateHelper = Velmora::scripts::BlockGenerate::BlockGenerateHelper;
using search_test::BlockDataMap;
using search_test::BoardFromRows;
using search_test::EvenBand;
using search_test::OnGridPath;
using testing_support::FakeStopwatch;
using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::ScoreBand;

namespace {

// The bar of 4 (17) fits nowhere. A single cell (1) at (0, 0) completes row 0; the bar of 3
// (5) fits only at (1, 1), where it completes row 1. No column can be completed in one move.
BlockDataMap TwoRowBoard() {
    return BoardFromRows({
        ".###",
        "#...",
        "..#.",
        ".#..",
    });
}

// Weights of 1 over three rows: Range(0, 4), rows 0 to 2 at draws 1, 2, 3 (row 0 also at 0).
const std::vector<int> DistinctPicks = {1, 2, 3};
const std::vector<int> Identity = {0, 1, 2};

std::vector<int> Script(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> script;
    for (const auto& part : parts)
        script.insert(script.end(), part.begin(), part.end());
    return script;
}

}  // namespace

TEST(DieSearch, PartnerThatClearsTheLineAtItsAnchorGivesPartnerFirstFitAndBlock) {
    // Shuffled ids 17, 1, 5: the single cell at (0, 0) empties row 0, where the bar then fits
    // at that same anchor. With the bar placed too, the first id that still fits is 1 (17 does
    // not). The fallback [17, 1, 5] becomes [1, 1, 17]; the last shuffle swaps 0 and 2.
    const auto band = EvenBand({17, 1, 5});
    for (const auto& board : {TwoRowBoard(), OnGridPath(TwoRowBoard())}) {
        ScriptedRandomSource random(Script({DistinctPicks, Identity, {2, 1, 2}}));
        FakeStopwatch stopwatch;
        EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmDie(board, band, true, stopwatch, random),
                  (std::vector<int>{17, 1, 1}));
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(stopwatch.Readings(), 1) << "found at the partner's first position";
    }
}

TEST(DieSearch, SecondBlockThatClearsALineForTheFirstGivesBlockPartnerAndThird) {
    // Shuffled ids 5, 1, 17: 5 and 1 fit. For 17 the first partner is 5, at (1, 1): it clears
    // row 1 but 17 cannot lie at (1, 1). Then, in id order, 5 frees nothing for 17; 1 at (0, 0)
    // completes row 0 and 17 fits there: [17, 5, 1], shuffled as drawn.
    const auto band = EvenBand({5, 1, 17});
    for (const auto& board : {TwoRowBoard(), OnGridPath(TwoRowBoard())}) {
        ScriptedRandomSource random(Script({DistinctPicks, Identity, {2, 1, 2}}));
        FakeStopwatch stopwatch;
        EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmDie(board, band, true, stopwatch, random),
                  (std::vector<int>{1, 5, 17}));
        // Partner 5 is tried at (0, 0) to (0, 3) and (1, 0), (1, 1).
        EXPECT_EQ(stopwatch.Readings(), 6);
    }
}

TEST(DieSearch, EveryIdFittingGivesTheWeightedTripleShuffled) {
    const auto band = EvenBand({2, 3, 4});
    ScriptedRandomSource random(Script({{0, 2, 3}, Identity, {1, 1, 2}}));
    FakeStopwatch stopwatch;
    // Picks rows 0, 1, 2: [2, 3, 4]; the last shuffle swaps 0 and 1.
    EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmDie(BlockDataMap(8, 8), band, true, stopwatch,
                                                        random),
              (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(stopwatch.Readings(), 0) << "no id that fits nowhere, so no position";
}

TEST(DieSearch, SpentBudgetGivesTheWeightedTripleAsDrawn) {
    const auto band = EvenBand({17, 1, 5});
    ScriptedRandomSource random(Script({{3, 2, 0}, Identity}));
    FakeStopwatch stopwatch(501);
    EXPECT_EQ(
        BlockGenerateHelper::GenerateAlgorithmDie(TwoRowBoard(), band, true, stopwatch, random),
        (std::vector<int>{5, 1, 17}));
    EXPECT_EQ(random.Remaining(), 0u) << "not shuffled";
    EXPECT_EQ(stopwatch.Readings(), 1);

    ScriptedRandomSource inTime(Script({{3, 2, 0}, Identity, Identity}));
    FakeStopwatch atLimit(500);
    EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmDie(TwoRowBoard(), band, true, atLimit, inTime),
              (std::vector<int>{1, 1, 17}));
}

TEST(DieSearch, EmptyBandGivesNothing) {
    ScriptedRandomSource random({});
    FakeStopwatch stopwatch;
    EXPECT_EQ(BlockGenerateHelper::GenerateAlgorithmDie(TwoRowBoard(), ScoreBand(), true, stopwatch,
                                                        random),
              std::nullopt);
    EXPECT_TRUE(random.Draws().empty());
}
