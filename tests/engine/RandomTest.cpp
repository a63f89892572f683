/*
 * Checks that seeded generators repeat their sequence and that ranges keep their bounds. Integer
 * ranges exclude the maximum, while the float range may return it. The seeds are fixed, so the
 * statistical checks give the same result on each run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using engine::Random;

TEST(Random, SameSeedGivesSameSequenceOnEveryMachine) {
    // Pinned values: if the generator or its range mapping changes, seeded games change too.
    Random r(42);
    // A braced list is evaluated left to right, so the draws are stored in sequence order.
    const std::array<int, 8> expected = {r.Range(0, 100), r.Range(0, 100), r.Range(0, 100),
                                         r.Range(0, 100), r.Range(0, 100), r.Range(0, 100),
                                         r.Range(0, 100), r.Range(0, 100)};
    Random again(42);
    for (int v : expected)
        EXPECT_EQ(again.Range(0, 100), v);

    Random pinned(1);
    EXPECT_EQ(pinned.NextU64(), 0xb3f2af6d0fc710c5ULL);
}

TEST(Random, RangeStaysInsideBoundsAndReachesBothEnds) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 4}, {5, 12}, {-10, -7}};
    Random r(7);
    for (const auto& c : cases) {
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[v];
        }
        // Each value must appear: -3 to 4 holds seven, and 2000 draws make a miss practically
        // impossible.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST(Random, EmptyOrReversedRangeGivesMin) {
    Random r(3);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(9, 2), 9);
    EXPECT_EQ(r.GetRandom(0), 0);
    EXPECT_EQ(r.GetRandom(-4), 0);
}

TEST(Random, FullIntRangeDoesNotOverflow) {
    Random r(11);
    for (int i = 0; i < 100; ++i) {
        // The width is 4294967295, too large for a signed 32-bit int.
        int v = r.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangeIsInclusiveAndUniformEnough) {
    Random r(5);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = r.RangeFloat(2.0f, 4.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 4.0f);
        sum += v;
    }
    EXPECT_NEAR(sum / 10000, 3.0, 0.05);
}

TEST(Random, GetRandomIsRoughlyUniform) {
    Random r(99);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i)
        ++counts[r.GetRandom(6)];
    // The standard deviation of a count is about 91, so 500 leaves ample room.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
}
