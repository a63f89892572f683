/*
 * Checks the free random helpers: shuffling, weighted picks and uniform picks. Scripted draws fix
 * each outcome, and the recorded bounds show how many draws a helper makes and over which range.
 * Both matter, because a seeded run repeats only while each helper consumes the same draws. Bad
 * arguments throw before any draw, while empty input gives nullopt.
 */
#include "block_generation/random/RandomUtils.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::WeightRandomElement;
namespace RandomUtils = Velmora::scripts::BlockGenerate::RandomUtils;
using Draw = ScriptedRandomSource::Draw;
using Kind = ScriptedRandomSource::Kind;

TEST(RandomUtils, ShuffleSwapsEachIndexWithADrawOverTheWholeList) {
    const std::vector<char> input = {'a', 'b', 'c', 'd'};
    // Each of the four steps draws over all four indices, not only over the rest. Narrowing the
    // range would change the order a given seed produces.
    ScriptedRandomSource random({3, 0, 3, 1});
    // i=0 swaps with 3: dbca; i=1 with 0: bdca; i=2 with 3: bdac; i=3 with 1: bcad.
    EXPECT_EQ(RandomUtils::GetShuffle(input, random), (std::vector<char>{'b', 'c', 'a', 'd'}));
    EXPECT_EQ(random.Draws(), (std::vector<Draw>(4, {Kind::Range, 0, 4})));
    EXPECT_EQ(input, (std::vector<char>{'a', 'b', 'c', 'd'})) << "the input is left as it was";
}

TEST(RandomUtils, ShuffleOfASeededSourceIsRepeatableAndKeepsEveryElement) {
    std::vector<int> ids(41);
    for (int i = 0; i < 41; ++i)
        ids[static_cast<std::size_t>(i)] = i + 2;
    engine::Random first(2024);
    engine::Random second(2024);
    Velmora::scripts::BlockGenerate::EngineRandomSource a(first);
    Velmora::scripts::BlockGenerate::EngineRandomSource b(second);
    auto shuffled = RandomUtils::GetShuffle(ids, a);
    EXPECT_EQ(shuffled, RandomUtils::GetShuffle(ids, b));
    // Depends on the seed, since a shuffle may also return its input. The sorted comparison below
    // shows that nothing is lost or doubled.
    EXPECT_NE(shuffled, ids);
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, ids);
}

TEST(RandomUtils, WeightedPickAmongValuesRefusesBadArguments) {
    struct Case {
        std::vector<std::string> elements;
        std::vector<int> weights;
        std::string message;
    };
    const Case cases[] = {
        {{}, {}, "Element can not be empty."},
        {{"a", "b"}, {1}, "weights length must be equals to elements"},
        {{"a", "b"}, {1, -1}, "weight greater then zero"},
    };
    for (const auto& c : cases) {
        // With an empty script and the check on Draws, a draw made before the arguments are
        // validated would be noticed.
        ScriptedRandomSource random({});
        try {
            RandomUtils::GetRandomWeighted(c.elements, c.weights, random);
            ADD_FAILURE() << "expected: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_TRUE(random.Draws().empty());
    }
}

TEST(RandomUtils, WeightedPickAmongValuesReturnsTheValueOfTheDraw) {
    const std::vector<std::string> elements = {"small", "large"};
    const std::vector<int> weights = {0, 4};
    // The weights add up to 4, so a draw ranges from 0 to 4. The first element owns draw 0 even
    // with weight 0, and large owns 1 to 4.
    ScriptedRandomSource random({0, 1, 4});
    EXPECT_EQ(RandomUtils::GetRandomWeighted(elements, weights, random), "small");
    EXPECT_EQ(RandomUtils::GetRandomWeighted(elements, weights, random), "large");
    EXPECT_EQ(RandomUtils::GetRandomWeighted(elements, weights, random), "large");
    EXPECT_EQ(random.Draws(), (std::vector<Draw>(3, {Kind::Range, 0, 5})));
}

TEST(RandomUtils, SeveralWeightedPicksAreIndependentAndMayRepeat) {
    using Element = WeightRandomElement<char>;
    const std::vector<Element> elements = {{'x', 1}, {'y', 1}};
    // Ranges are x 0 to 1 and y 2, so both draws pick y; a picked element stays available. Three
    // picks are asked for, but two elements allow only two.
    ScriptedRandomSource random({2, 2});
    const auto picks = RandomUtils::GetRandomWeighted(elements, 3, true, random);
    ASSERT_EQ(picks.size(), 2u) << "no more picks than elements";
    EXPECT_EQ(picks[0].Obj, 'y');
    EXPECT_EQ(picks[1].Obj, 'y');
    // A negative count makes no draw, which matters here because the script is used up.
    EXPECT_TRUE(RandomUtils::GetRandomWeighted(elements, -1, false, random).empty());
}

TEST(RandomUtils, WeightedPickOverAnySequence) {
    using Element = WeightRandomElement<int>;
    // A list has no random access, so the helper must work by walking the sequence.
    const std::list<Element> elements = {{10, 1}, {20, 1}};
    ScriptedRandomSource random({2, 0});
    EXPECT_EQ(RandomUtils::GetRandomWeighted(elements, random)->Obj, 20);
    // Takes the 0 left in the script, although there is nothing to choose from.
    EXPECT_EQ(RandomUtils::GetRandomWeighted(std::list<Element>{}, random), std::nullopt);
    EXPECT_EQ(random.Remaining(), 0u) << "even an empty pick makes its one draw";
}

TEST(RandomUtils, UniformPicksUseTheirOwnSourceAndSkipTheDrawWhenEmpty) {
    const std::array<int, 3> items = {5, 6, 7};
    // Random draws with Range and RandomElement with GetRandom, as the recorded kinds show. Draw 2
    // gives the third item, 7, and draw 1 gives 9.
    ScriptedRandomSource random({2, 1});
    EXPECT_EQ(RandomUtils::Random(items, random), 7);
    EXPECT_EQ(RandomUtils::RandomElement(std::list<int>{8, 9}, random), 9);
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{{Kind::Range, 0, 3}, {Kind::GetRandom, 0, 2}}));

    EXPECT_EQ(RandomUtils::Random(std::vector<int>{}, random), std::nullopt);
    EXPECT_EQ(RandomUtils::RandomElement(std::vector<int>{}, random), std::nullopt);
    EXPECT_EQ(random.Draws().size(), 2u);
}

TEST(RandomUtils, RandomEnumPicksAmongTheValuesLeftAfterTheExceptions) {
    enum class Style { A, B, C, D };
    const std::array<Style, 4> all = {Style::A, Style::B, Style::C, Style::D};
    const std::array<Style, 2> excepts = {Style::A, Style::C};
    // Without A and C the choice is B or D, so draw 1 of 2 gives D. With no exceptions D is index
    // 3 of 4.
    ScriptedRandomSource random({1, 3});
    EXPECT_EQ(RandomUtils::RandomEnum<Style>(all, excepts, random), Style::D);
    EXPECT_EQ(RandomUtils::RandomEnum<Style>(all, {}, random), Style::D);
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{{Kind::Range, 0, 2}, {Kind::Range, 0, 4}}));
    // Excluding every value leaves nothing to pick, and the exhausted script shows that no draw is
    // made.
    EXPECT_EQ(RandomUtils::RandomEnum<Style>(excepts, excepts, random), std::nullopt);
}
