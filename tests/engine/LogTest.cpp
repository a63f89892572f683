/*
 * Checks that log captures nest: the inner one alone receives the formatted line with its level,
 * and once it goes out of scope, later lines reach the outer one again.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesFormattedLinesAndRestoresPreviousSink) {
    {
        engine::ScopedLogCapture outer;
        {
            engine::ScopedLogCapture inner;
            engine::Log::Warning("get DoubleValue failed:{0}", "bad");
            ASSERT_EQ(inner.Lines().size(), 1u);
            EXPECT_EQ(inner.Lines()[0].level, engine::LogLevel::Warning);
            EXPECT_EQ(inner.Lines()[0].text, "get DoubleValue failed:bad");
        }
        engine::Log::Info("after");
        EXPECT_TRUE(outer.Contains("after"));
        EXPECT_FALSE(outer.Contains("DoubleValue"));
    }
}
