/*
 * Checks that conversions into engine::Duration round to the nearest nanosecond and stop at the
 * type's limits, and that sums and scalings clamp in the same way.
 */
#include "engine/core/DurationConversion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

using namespace std::chrono_literals;
using engine::Duration;

TEST(DurationConversion, SecondsRoundToTheNearestNanosecondAndSaturate) {
    struct Case {
        double seconds;
        Duration expected;
    };
    const Case cases[] = {
        {0.08, 80ms},  // 0.08 * 1e9 is a hair above 80,000,000 in binary
        {0.1, 100ms},
        {0.25, 250ms},
        {-0.5, -500ms},
        {1e-9, 1ns},
        {1.4e-9, 1ns},
        {1e300, Duration::max()},
        {-1e300, Duration::min()},
        {INFINITY, Duration::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(engine::FromSeconds(c.seconds), c.expected);
    }
    // NaN has no nearest duration and no side to saturate to, unlike infinity, so it is refused.
    EXPECT_THROW(engine::FromSeconds(std::nan("")), std::invalid_argument);
}

TEST(DurationConversion, SumsAndScalesSaturateInsteadOfWrapping) {
    // The exact sum lies 4 ns past the maximum; plain signed addition would overflow there.
    EXPECT_EQ(engine::SaturatingAdd(Duration::max() - 1ns, 5ns), Duration::max());
    EXPECT_EQ(engine::SaturatingAdd(Duration::min() + 1ns, -5ns), Duration::min());
    EXPECT_EQ(engine::SaturatingAdd(2s, 3s), 5s);
    EXPECT_EQ(engine::Scale(Duration::max(), 2.0), Duration::max());
    EXPECT_EQ(engine::Scale(16ms, 0.5), 8ms);
    EXPECT_EQ(engine::Scale(3ns, 0.5), 2ns);  // 1.5 rounds away from zero
}
