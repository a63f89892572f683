#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/config/DefaultText.h"
#include "ad_sdk/config/ServiceRemoteConfig.h"
#include "engine/core/Log.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>

namespace {

using Kind = ZQ::DefaultTextLine::Kind;

// The type in the second field is not checked here. A fourth field does not disturb the value,
// which stays the third, "z", but it does show in fieldCount.
TEST(DefaultText, SkipsTheHeaderAndReadsKeyAndThirdField) {
    const auto lines = ZQ::ParseDefaultText("key,type,value\nk,t,v\nopts,o,a=1;b=2\nx,y,z,extra\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].index, 1u);
    EXPECT_EQ(lines[0].key, "k");
    EXPECT_EQ(lines[0].value, "v");
    EXPECT_EQ(lines[1].value, "a=1;b=2");
    EXPECT_EQ(lines[2].value, "z");
    EXPECT_EQ(lines[2].fieldCount, 4u);
}

TEST(DefaultText, MarksEmptyLinesAndLinesWithFewerThanThreeFields) {
    const auto lines = ZQ::ParseDefaultText("header\n\nonly,two\nk,,\nsingle");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, Kind::Empty);
    EXPECT_EQ(lines[1].kind, Kind::TooFewFields);
    EXPECT_EQ(lines[2].kind, Kind::Entry);
    EXPECT_EQ(lines[2].value, "");
    EXPECT_EQ(lines[3].kind, Kind::TooFewFields);
    EXPECT_EQ(lines[3].index, 4u);
}

// A carriage return left in place would make the value "10\r". The final newline adds no empty
// line of its own, and a text with just a header, or none at all, gives no lines.
TEST(DefaultText, WindowsLineEndsDoNotReachValuesAndTheLastNewlineEndsTheText) {
    const auto lines = ZQ::ParseDefaultText("header\r\nn,number,10\r\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value, "10");
    EXPECT_TRUE(ZQ::ParseDefaultText("header only").empty());
    EXPECT_TRUE(ZQ::ParseDefaultText("").empty());
}

// The folder starts without a default text; a test that wants one calls WithDefaultText before it
// builds a configuration.
class DefaultConfigTest : public ::testing::Test {
  protected:
    ZQ::TextResources WithDefaultText(std::string_view text) {
        WriteTestFile(temp_.Path() / "Text/default.txt", text);
        return ZQ::TextResources(temp_.Path());
    }
    testsupport::ScopedTempDir temp_{"defaulttext"};
};

TEST_F(DefaultConfigTest, LastRepeatWinsHereWhileTheServiceDefaultsKeepTheFirst) {
    const auto resources = WithDefaultText("header\nk,t,v\n\nk,t,w\n");
    engine::ScopedLogCapture log;
    ZQ::DefaultConfig local(resources);
    local.Init();
    ASSERT_TRUE(local.Ready());
    EXPECT_EQ(local.GetValue("k"), "w");
    EXPECT_TRUE(log.Contains("default line : 2 is empty!"));

    // The service's defaults come from the same text; the configuration file adds nothing here.
    WriteTestFile(temp_.Path() / "remote.json", "{}");
    ZQ::ServiceRemoteConfig service(temp_.Path() / "remote.json", resources);
    service.Init();
    ASSERT_TRUE(service.Ready());
    EXPECT_EQ(service.GetValue("k"), "v");
    // One capture holds the messages of both sources. The longer text with its prefix tells the
    // service's report from the local one.
    EXPECT_TRUE(log.Contains("LoadDefaults default line : 2 is empty!"));
}

TEST_F(DefaultConfigTest, FaultyLineIsReportedAndSkippedWithoutLosingTheOthers) {
    engine::ScopedLogCapture log;
    ZQ::DefaultConfig config(WithDefaultText("header\na,t,1\nbroken line\nb,t,2\n"));
    config.Init();
    ASSERT_TRUE(config.Ready());
    EXPECT_EQ(config.GetValue("a"), "1");
    EXPECT_EQ(config.GetValue("b"), "2");
    EXPECT_FALSE(config.HasKey("broken line"));
    EXPECT_TRUE(log.Contains("default line : 2 has 1 fields"));
}

// Nothing was written to the folder, so there is no text to load. Reads still answer without
// throwing: an empty string from GetValue and no value from DoubleValue.
TEST_F(DefaultConfigTest, MissingResourceNeverBecomesReady) {
    ZQ::DefaultConfig config{ZQ::TextResources(temp_.Path())};
    config.Init();
    EXPECT_FALSE(config.Ready());
    EXPECT_EQ(config.GetValue("game_way"), "");
    EXPECT_FALSE(config.DoubleValue("game_way").has_value());
}

TEST_F(DefaultConfigTest, TypedReadsAnswerFromTheTable) {
    ZQ::DefaultConfig config(WithDefaultText("h\nn,number,2.5\nflag,bool,TRUE\nbad,number,abc\n"));
    config.Init();
    EXPECT_EQ(config.DoubleValue("n"), 2.5);
    EXPECT_EQ(config.BoolValue("flag"), true);
    EXPECT_EQ(config.StringValue("n"), "2.5");
    EXPECT_FALSE(config.DoubleValue("absent").has_value());
    // An absent key gives no value, but a key whose text is no number throws, so a caller can tell
    // the two apart.
    EXPECT_THROW(config.DoubleValue("bad"), std::exception);
}

TEST_F(DefaultConfigTest, ValuesOfKeysAreNotWrittenToTheLog) {
    engine::ScopedLogCapture log;
    ZQ::DefaultConfig config(WithDefaultText("h\nmedm_ids,o,medm_f=unit;app_key=SECRET\n"));
    config.Init();
    // Masking applies to the log alone: the reader gets the full value, while the logged line
    // shows *** in place of the app_key entry's value and leaves medm_f readable.
    EXPECT_EQ(config.GetValue("medm_ids"), "medm_f=unit;app_key=SECRET");
    EXPECT_TRUE(log.Contains("medm_f=unit;app_key=***"));
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(DefaultConfigTest, RelativeResourceNamesCannotLeaveTheDataFolder) {
    const ZQ::TextResources resources(temp_.Path());
    // The folder holds no such file, so a path is given by the form of the name alone and does not
    // prove that the file exists.
    EXPECT_TRUE(resources.PathOf("Text/default").has_value());
    engine::ScopedLogCapture log;
    // A step up to the parent folder, an absolute path and an empty name each give no path.
    EXPECT_FALSE(resources.PathOf("../secret").has_value());
    EXPECT_FALSE(resources.PathOf("/etc/passwd").has_value());
    EXPECT_FALSE(resources.PathOf("").has_value());
}

// The file the app ships: every key the game and the SDK read is there, and it loads cleanly.
TEST(ShippedDefaultText, HoldsEveryKeyAndLoadsWithoutComplaints) {
    // The capture has to start before Init, since the complaints it looks for are logged during
    // loading.
    engine::ScopedLogCapture log;
    ZQ::DefaultConfig config(ZQ::TextResources(GAME_SHIPPED_DATA_DIR));
    config.Init();
    ASSERT_TRUE(config.Ready());
    // Messages below Warning are allowed. A malformed line in the shipped text that is reported as
    // a warning or worse fails here, with the message shown.
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    for (const char* key : {"game_way",
                            "block_generate_script",
                            "about_info",
                            "adventure_unlock_game_times",
                            "sound_switch",
                            "ad_switch",
                            "analytics_classic_place_limit",
                            "analytics_classic_clear_limit",
                            "analytics_realtime_game_state_limit",
                            "ad_provider",
                            "adm_provider",
                            "ad_break",
                            "app_opts",
                            "ad_opts",
                            "full_opts_extra",
                            "age_opts",
                            "medm_ids",
                            "banner_opts",
                            "full_opts",
                            "video_opts",
                            "rect_opts",
                            "rfull_opts",
                            "recommend_ads",
                            "own_opts",
                            "notification",
                            "hb_id",
                            "med_gdpr"})
        EXPECT_TRUE(config.HasKey(key)) << key;
    // Two values are checked as well as the keys, so a line that has its key but an unreadable
    // number or flag is caught for these.
    EXPECT_EQ(config.DoubleValue("game_way"), 4119.0);
    EXPECT_EQ(config.BoolValue("med_gdpr"), false);
}

}  // namespace
