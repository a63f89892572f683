/*
 * Checks the per-id treasure counts by filling a counter through Add or Update and reading it back
 * through Get, GetTotal, ExportData and Enough. The target check runs as a table of named cases,
 * while the other tests build a counter of their own, so no state passes between them.
 */
#include "game_rules/modes/adventure/TreasureCollectionCounter.h"

#include <gtest/gtest.h>

#include <limits>

namespace game_test {
namespace {

using Velmora::scripts::GameLogic::TreasureCollectionCounter;
using Velmora::scripts::GameLogic::TreasureCountMap;

TreasureCollectionCounter WithCounts(const TreasureCountMap& counts) {
    TreasureCollectionCounter counter;
    counter.Update(counts);
    return counter;
}

// One row of the table: targets and counts both map a treasure id to a number, and name becomes
// the suffix of the generated test, so it must be unique and alphanumeric.
struct EnoughCase {
    const char* name;
    TreasureCountMap targets;
    TreasureCountMap counts;
    bool enough;
};

class TreasureCounterEnough : public ::testing::TestWithParam<EnoughCase> {};

TEST_P(TreasureCounterEnough, HoldsWhenEveryTargetIdHasReachedItsCount) {
    EXPECT_EQ(WithCounts(GetParam().counts).Enough(GetParam().targets), GetParam().enough);
}

// Each id is judged alone, so a surplus does not help another: in OneTargetShort id 1 has 5 of 3,
// but id 2 has 1 of 2, giving false. Ids without a target are ignored, and an uncollected id
// counts as 0, which meets a target of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreasureCounterEnough,
    ::testing::Values(EnoughCase{"OneTargetShort", {{1, 3}, {2, 2}}, {{1, 5}, {2, 1}}, false},
                      EnoughCase{
                          "AllReachedAndOthers", {{1, 3}, {2, 2}}, {{1, 3}, {2, 2}, {7, 4}}, true},
                      EnoughCase{"ATargetNeverCollected", {{1, 1}, {4, 1}}, {{1, 9}}, false},
                      EnoughCase{"NoTargets", {}, {}, true},
                      EnoughCase{"TargetOfZero", {{3, 0}}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreasureCounter, AddCountsEachIdAndGetGivesZeroForUnknownIds) {
    TreasureCollectionCounter counter;
    counter.Add(3);
    counter.Add(3);
    counter.Add(12);

    EXPECT_EQ(counter.Get(3), 2);
    EXPECT_EQ(counter.Get(12), 1);
    EXPECT_EQ(counter.Get(5), 0);
    EXPECT_EQ(counter.GetTotal(), 3);
    EXPECT_EQ(counter.ExportData(), (TreasureCountMap{{3, 2}, {12, 1}}));
}

TEST(TreasureCounter, UpdateReplacesTheCountsAndNoneKeepsThem) {
    TreasureCollectionCounter counter;
    counter.Add(1);
    counter.Update(TreasureCountMap{{2, 4}});
    EXPECT_EQ(counter.ExportData(), (TreasureCountMap{{2, 4}}));

    // An absent map differs from an empty one: nullopt must leave the four of id 2 in place.
    counter.Update(std::nullopt);
    EXPECT_EQ(counter.ExportData(), (TreasureCountMap{{2, 4}}));
}

TEST(TreasureCounter, ExportIsACopyThatLaterCountsLeaveAlone) {
    TreasureCollectionCounter counter = WithCounts({{1, 1}});
    const TreasureCountMap exported = counter.ExportData();
    counter.Add(1);

    EXPECT_EQ(exported, (TreasureCountMap{{1, 1}}));
}

TEST(TreasureCounter, CountsFromATamperedSaveSaturateInsteadOfOverflowing) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    TreasureCollectionCounter counter = WithCounts({{1, max}, {2, max}});
    counter.Add(1);

    // Both the single count and the sum over ids must stop at the limit, since max + 1 and max +
    // max do not fit in 32 bits.
    EXPECT_EQ(counter.Get(1), max);
    EXPECT_EQ(counter.GetTotal(), max);
}

}  // namespace
}  // namespace game_test
