/*
 * Checks the weighted picker that turns a list of weights into adjoining number ranges and selects
 * by one draw. Weighted names the elements a, b, c by position, and PicksOfEveryDraw tries each
 * possible draw, so a string such as aaabbb shows the whole division. Both ends of a range are
 * inclusive and the first starts at 0, which gives the first element one draw more than its
 * weight.
 */
#include "block_generation/random/WeightRandom.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::WeightRandom;
using Velmora::scripts::BlockGenerate::WeightRandomElement;

namespace {

using Element = WeightRandomElement<std::string>;

std::vector<Element> Weighted(const std::vector<int>& weights) {
    std::vector<Element> elements;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        elements.emplace_back(std::string(1, static_cast<char>('a' + i)), weights[i]);
    }
    return elements;
}

// The element each draw 0..TotalWeight selects, as letters ('-' for none).
std::string PicksOfEveryDraw(const std::vector<int>& weights) {
    const auto elements = Weighted(weights);
    // The elements are a named local, so the span handed to the picker stays valid while it is
    // used.
    const WeightRandom<Element> picker{std::span<const Element>(elements)};
    std::string picks;
    // The total itself is a possible draw, so weights 2 and 3 give six draws, 0 to 5.
    for (int r = 0; r <= picker.TotalWeight(); ++r) {
        ScriptedRandomSource random({r});
        const auto pick = picker.Pick(random);
        picks += pick ? pick->Obj : "-";
    }
    return picks;
}

}  // namespace

TEST(WeightRandom, RangesGiveTheFirstElementOneDrawMoreThanItsWeight) {
    struct Case {
        std::vector<int> weights;
        std::string picksOfDraws;  // the pick of draw 0, 1, 2, ...
    };
    // For weights 1, 0, 2 the first element owns 0 and 1, the second owns nothing and the third
    // owns 2 and 3, which reads aacc.
    const Case cases[] = {
        {{2, 3}, "aaabbb"},   {{0, 5}, "abbbbb"},
        {{3}, "aaaa"},        {{1, 0, 2}, "aacc"},  // a later zero weight is never picked
        {{2, -4, 1}, "aaac"},                       // a negative weight counts as nothing
        {{-2, 1}, "ab"},                            // a negative first weight still owns draw 0
        {{0, 0, 0}, "a"},                           // all zero: only draw 0, always the first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PicksOfEveryDraw(c.weights), c.picksOfDraws)
            << ::testing::PrintToString(c.weights);
    }
}

TEST(WeightRandom, PickDrawsOnceOverTheWholeInclusiveTotal) {
    const auto elements = Weighted({2, 3});
    const WeightRandom<Element> picker{std::span<const Element>(elements)};
    ASSERT_EQ(picker.WeightElements().size(), 2u);
    EXPECT_EQ(picker.WeightElements()[0].rangeMin, 0);
    EXPECT_EQ(picker.WeightElements()[0].rangeMax, 2);
    EXPECT_EQ(picker.WeightElements()[1].rangeMin, 3);
    EXPECT_EQ(picker.WeightElements()[1].rangeMax, 5);

    // Draw 4 lies within 3 to 5 and so selects index 1. Range excludes its upper bound, hence the
    // 6 for a total of 5.
    ScriptedRandomSource random({4});
    EXPECT_EQ(picker.PickIndex(random), 1u);
    EXPECT_EQ(random.Draws(),
              (std::vector<ScriptedRandomSource::Draw>{{ScriptedRandomSource::Kind::Range, 0, 6}}));
}

TEST(WeightRandom, NoElementsPickNothing) {
    const std::vector<Element> none;
    const WeightRandom<Element> picker{std::span<const Element>(none)};
    ScriptedRandomSource random({0});
    EXPECT_EQ(picker.Pick(random), std::nullopt);
}

TEST(WeightRandom, WeightsTooLargeForOneDrawAreRefused) {
    // This is 1073741824, and twice that is one more than an int holds. With 1 less each, the
    // total is 2147483646, and the exclusive bound of total + 1 still just fits.
    const int big = std::numeric_limits<int>::max() / 2 + 1;
    const auto elements = Weighted({big, big});
    EXPECT_THROW(WeightRandom<Element>{std::span<const Element>(elements)}, std::overflow_error);
    const auto fits = Weighted({big - 1, big - 1});
    EXPECT_EQ(WeightRandom<Element>{std::span<const Element>(fits)}.TotalWeight(), 2 * (big - 1));
}
