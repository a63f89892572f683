/*
 * Checks the arithmetic that places the level bar on the adventure map, times its movement and
 * scrolls the content, as plain function calls without a screen.
 */
#include "screens/adventure/AdventureMapLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts::UI::AdventureMapLayout;

struct BarCase {
    const char* name;
    int level;
    float y;
};

class BarPosition : public testing::TestWithParam<BarCase> {
  protected:
    const std::vector<int> milestones_{1, 10, 20, 30};
};

TEST_P(BarPosition, FollowsTheMilestones) {
    EXPECT_FLOAT_EQ(GetItemBoxPositionY(milestones_, GetParam().level), GetParam().y);
}

// Milestones stand 615 apart whatever their level numbers, and levels between them are placed in
// proportion. Level 15 is halfway from 10 to 20, so 615 + 307.5 = 922.5; level 4 is 3/9 of the way
// from 1 to 10.
INSTANTIATE_TEST_SUITE_P(
    Levels, BarPosition,
    testing::Values(BarCase{"FirstMilestone", 1, 0.0F}, BarCase{"SecondMilestone", 10, 615.0F},
                    BarCase{"BetweenSecondAndThird", 15, 922.5F},
                    BarCase{"ThirdMilestone", 20, 1230.0F},
                    BarCase{"BetweenFirstAndSecond", 4, 615.0F / 9 * 3},
                    BarCase{"LastMilestone", 30, 1845.0F}, BarCase{"BelowFirstIsClamped", 0, 0.0F},
                    BarCase{"AboveLastIsClamped", 31, 1845.0F}),
    [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST(BarPosition, NoMilestonesStaysAtTheBottom) {
    EXPECT_FLOAT_EQ(GetItemBoxPositionY({}, 5), 0.0F);
}

TEST(BarTween, TakesHalfASecondAtLeast) {
    EXPECT_DOUBLE_EQ(BarTweenSeconds(0, 100), 0.5);
    EXPECT_DOUBLE_EQ(BarTweenSeconds(0, 1230), 2.46);
    EXPECT_DOUBLE_EQ(BarTweenSeconds(1230, 0), 2.46);
}

TEST(MapScroll, KeepsTheBarTopInView) {
    EXPECT_FLOAT_EQ(ScrollContentY(3000, 100), 3000);
    EXPECT_FLOAT_EQ(ScrollContentY(3000, 1280), 2000);
}

}  // namespace
