/*
 * Checks the figures taken from a list of frame durations: the nearest-rank percentile counted
 * from a given first frame, and the longest among the first so many frames. Of turns whole
 * milliseconds into such a list, so the expected values compare exactly. When no frame is left to
 * measure, the answer must be an empty optional and not a zero.
 */
#include "engine/core/FrameTimes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using engine::Duration;
using engine::FrameTimes;
using std::chrono::milliseconds;

FrameTimes Of(const std::vector<int>& ms) {
    FrameTimes times;
    for (int m : ms)
        times.Add(milliseconds(m));
    return times;
}

// Nearest rank: the smallest frame with at least the fraction of the frames at or below it.
TEST(FrameTimes, PercentilesAreTheNearestRankAmongTheFramesFromTheFirstAsked) {
    struct Case {
        std::vector<int> frames;
        double fraction;
        std::size_t first;
        int expected;
    };
    // Sorted, the four frames are 1, 2, 3, 4. A fraction of 0.75 gives rank 3 exactly, while 0.76
    // * 4 = 3.04 rounds up to rank 4. Fraction 0 still answers with the smallest frame.
    const std::vector<Case> cases = {
        {{5}, 0.5, 0, 5},
        {{5}, 0.99, 0, 5},
        {{4, 1, 3, 2}, 0.5, 0, 2},
        {{4, 1, 3, 2}, 0.75, 0, 3},
        {{4, 1, 3, 2}, 0.76, 0, 4},
        {{4, 1, 3, 2}, 0.0, 0, 1},
        {{4, 1, 3, 2}, 1.0, 0, 4},
        {{90, 60, 1, 2, 3}, 1.0, 2, 3},  // the start-up's long frames left out
        {{90, 60, 1, 2, 3}, 0.5, 2, 2},
    };
    for (const Case& c : cases) {
        const FrameTimes times = Of(c.frames);
        EXPECT_EQ(times.Percentile(c.fraction, c.first), Duration(milliseconds(c.expected)))
            << "fraction " << c.fraction << " from " << c.first;
    }
    // The 99th percentile of 100 frames is the 99th smallest: one long frame does not show.
    std::vector<int> hundred(99, 2);
    hundred.push_back(50);
    EXPECT_EQ(Of(hundred).Percentile(0.99), Duration(milliseconds(2)));
    // 0.991 * 100 = 99.1 rounds up to rank 100, which is the long frame.
    EXPECT_EQ(Of(hundred).Percentile(0.991), Duration(milliseconds(50)));
}

TEST(FrameTimes, NoFramesGiveNoFigures) {
    const FrameTimes times = Of({3, 7});
    EXPECT_FALSE(FrameTimes().Percentile(0.5).has_value());
    // Starting at index 2 skips both frames.
    EXPECT_FALSE(times.Percentile(0.5, 2).has_value());
    EXPECT_FALSE(times.LongestOf(0).has_value());
}

TEST(FrameTimes, TheLongestOfTheFirstFramesNamesItsIndex) {
    const FrameTimes times = Of({3, 9, 4, 9, 20});
    const auto longest = times.LongestOf(4);
    ASSERT_TRUE(longest.has_value());
    EXPECT_EQ(longest->index, 1u) << "the first of equal frames";
    EXPECT_EQ(longest->work, Duration(milliseconds(9)));
    EXPECT_EQ(times.LongestOf(100)->index, 4u) << "a count past the end means every frame";
}

}  // namespace
