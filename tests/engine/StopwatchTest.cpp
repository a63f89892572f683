#include "engine/core/Stopwatch.h"

#include <gtest/gtest.h>

TEST(SteadyStopwatch, StartsStoppedAtZeroAndKeepsItsReadingOnceStopped) {
    engine::SteadyStopwatch stopwatch;
    EXPECT_FALSE(stopwatch.IsRunning());
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 0);

    stopwatch.Restart();
    EXPECT_TRUE(stopwatch.IsRunning());
    stopwatch.Stop();
    EXPECT_FALSE(stopwatch.IsRunning());
    const auto reading = stopwatch.ElapsedMilliseconds();
    EXPECT_GE(reading, 0);
    stopwatch.Stop();
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), reading) << "a second Stop changes nothing";
}
