/*
 * Checks the layer through which the generators get random numbers. The public Range and GetRandom
 * order the bounds, answer trivial requests themselves, and pass the rest to the DrawRange and
 * DrawBelow of a concrete source, whose result they check. The scripted source records what
 * reaches it, and the engine adapter is compared with a plain engine of the same seed.
 */
#include "block_generation/random/RandomSource.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <set>

using testing_support::ScriptedRandomSource;
using Velmora::scripts::BlockGenerate::EngineRandomSource;
using Velmora::scripts::BlockGenerate::IRandomSource;
using Kind = ScriptedRandomSource::Kind;

TEST(RandomSource, EqualBoundsAndEmptyCountsGiveTheirValueWithoutADraw) {
    ScriptedRandomSource random({});
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.GetRandom(0), 0);
    EXPECT_EQ(random.GetRandom(-3), 0);
    EXPECT_TRUE(random.Draws().empty());
}

TEST(RandomSource, ReversedBoundsDrawBetweenThem) {
    ScriptedRandomSource scripted({180, 1279});
    // After swapping, the lower bound is included and the upper one is not, so 180 and 1279 are
    // the extremes.
    EXPECT_EQ(scripted.Range(1280, 180), 180);
    EXPECT_EQ(scripted.Range(1280, 180), 1279);
    EXPECT_EQ(scripted.Draws()[0], (ScriptedRandomSource::Draw{Kind::Range, 180, 1280}));

    engine::Random seeded(9);
    EngineRandomSource random(seeded);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = random.Range(10, 4);
        ASSERT_GE(r, 4);
        ASSERT_LT(r, 10);
        seen.insert(r);
    }
    // The possible values are 4 to 9, and 2000 draws leave practically no chance of missing one.
    EXPECT_EQ(seen.size(), 6u);
}

TEST(RandomSource, EngineAdapterDrawsExactlyWhatTheSeededEngineDraws) {
    engine::Random direct(42);
    engine::Random wrapped(42);
    EngineRandomSource random(wrapped);
    for (int i = 0; i < 50; ++i) {
        // Both kinds of draw alternate on the two engines, so one extra draw in the adapter would
        // shift all later values.
        EXPECT_EQ(random.Range(-5, 17), direct.Range(-5, 17));
        EXPECT_EQ(random.GetRandom(51), direct.GetRandom(51));
    }
}

TEST(RandomSource, SharedSourceFollowsTheSharedEngineRandom) {
    engine::Random::Shared().Seed(77);
    const int first = IRandomSource::Shared().Range(0, 1000000);
    // Reseeding repeats the number only if the shared source draws from this engine. The engine is
    // global, so the seed stays in effect after the test.
    engine::Random::Shared().Seed(77);
    EXPECT_EQ(IRandomSource::Shared().Range(0, 1000000), first);
}

namespace {
// A source that breaks its own bounds must be stopped before its draw indexes anything.
class BrokenSource final : public IRandomSource {
    // The upper bound is exclusive, so returning high is one too far, and -1 is one too low.
    int DrawRange(int, int high) override { return high; }
    int DrawBelow(int) override { return -1; }
};
}  // namespace

TEST(RandomSource, DrawOutsideTheAskedBoundsIsRefused) {
    BrokenSource broken;
    EXPECT_THROW(broken.Range(0, 3), std::out_of_range);
    EXPECT_THROW(broken.GetRandom(3), std::out_of_range);
}
