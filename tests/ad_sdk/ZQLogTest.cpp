/*
 * Tests the SDK's log front end, which filters levels by a bit mask, puts time and tag before the
 * text and passes lines to the engine log, where a capture reads them. The mask is static, so a
 * test sets it for itself and the fixture restores it afterwards.
 */
#include "ad_sdk/core/ZQLog.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using ZQ::ZQLog;

class ZQLogTest : public ::testing::Test {
  protected:
    // Without this, the mask of 12 or 0 set by a test would silence SDK lines in later ones.
    ~ZQLogTest() override { ZQLog::SetLogType(ZQLog::Enable_All); }
};

TEST_F(ZQLogTest, LevelIsAllowedOnlyWhenAllItsBitsAreInTheMask) {
    // Level 3 needs bits 1 and 2, so mask 1 refuses it and mask 3 allows it; level 0 needs no bit
    // and passes even mask 0.
    const struct {
        int mask;
        int level;
        bool allowed;
    } cases[] = {{1, 3, false}, {3, 3, true},  {15, 8, true}, {12, 2, false},
                 {12, 4, true}, {0, 1, false}, {0, 0, true}};
    // SetLogType writes lines of its own, as the next test checks, and this takes them in.
    engine::ScopedLogCapture quiet;
    for (const auto& c : cases) {
        ZQLog::SetLogType(c.mask);
        EXPECT_EQ(ZQLog::IsAllow(c.level), c.allowed) << c.mask << " " << c.level;
    }
}

TEST_F(ZQLogTest, MaskTwelveLetsOnlyWarningsAndErrorsThrough) {
    engine::ScopedLogCapture log;
    ZQLog::SetLogType(ZQLog::Enable_Warning | ZQLog::Enable_Error);
    // The report on the new mask gets through although debug lines are off, and it joins name and
    // value without a space.
    EXPECT_TRUE(log.Contains("IsAllow Enable_DebugFalse"));
    EXPECT_TRUE(log.Contains("IsAllow Enable_WarningTrue"));
    ZQLog::Debug("d-line");
    ZQLog::Info("i-line");
    ZQLog::Warning("w-line");
    ZQLog::Error("[ZQ.AdSdk]", "e-line");
    EXPECT_FALSE(log.Contains("d-line"));
    EXPECT_FALSE(log.Contains("i-line"));
    EXPECT_TRUE(log.Contains("[ZQ] w-line"));
    // The two-argument form puts its own tag in place of "[ZQ]".
    EXPECT_TRUE(log.Contains("[ZQ.AdSdk] e-line"));
    EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Error);
}

TEST_F(ZQLogTest, LinesCarryTimeTagAndText) {
    engine::ScopedLogCapture log;
    ZQLog::IntegrationLog("Init...");
    ASSERT_EQ(log.Lines().size(), 1u);
    // regex_match must cover the whole line, so text before the time or after the message would
    // fail.
    EXPECT_TRUE(std::regex_match(
        log.Lines()[0].text,
        std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} \[ZQ\.Integration\] Init\.\.\.)")))
        << log.Lines()[0].text;
}

TEST_F(ZQLogTest, MaskZeroSilencesTheSdkButNotTheGame) {
    engine::ScopedLogCapture log;
    ZQLog::SetLogType(ZQLog::Enable_None);
    ZQLog::Error("sdk error");
    engine::Log::Error("game error");
    EXPECT_FALSE(log.Contains("sdk error"));
    EXPECT_TRUE(log.Contains("game error"));
}

}  // namespace
