/*
 * Checks how AdConfig picks a source of settings, when it becomes ready and what its getters
 * return before, during and after that. Each test starts the configuration with sources that read
 * a temporary folder or, for the engine source, settings fed in by hand. Time moves only through
 * Update and PassSeconds, so the wait for a late source is played through without real delay.
 * Several expected values come from the shipped text below rather than from the test's own input,
 * so a change there can break tests further down.
 */
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/config/EngineRemoteConfig.h"
#include "ad_sdk/config/ServiceRemoteConfig.h"
#include "ad_sdk/core/MsgDefine.h"
#include "engine/core/Log.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ZQ::AdConfig;
using ZQ::RemoteMode;

// The second column names a type, but the tests read values through whichever getter they need.
// The options lines hold both accepted and refused entries: own=0 and x=abc must not count as
// providers, and banner_on=2 must not switch the banner on.
constexpr std::string_view kDefaultText =
    "key,type,value\n"
    "game_way,number,4119\n"
    "adventure_unlock_game_times,number,3\n"
    "only_default,text,shipped\n"
    "ad_provider,options,medm=1;own=0;x=abc\n"
    "ad_opts,options,banner_on=2;full_on=1;mediation=1\n"
    "full_opts_extra,options,cd=30\n";

// Gives each test its own folder with the shipped text already in it; a test that needs that text
// gone removes the file before starting.
class AdConfigTest : public ScopedAdConfigTest {
  protected:
    // temp_ is constructed before this body runs, although it is declared at the end of the class.
    AdConfigTest() { WriteTestFile(temp_.Path() / "Text/default.txt", kDefaultText); }

    ZQ::TextResources Resources() const { return ZQ::TextResources(temp_.Path()); }

    // Starts the configuration with one engine source; returns it for feeding settings.
    ZQ::EngineRemoteConfig& StartWithEngineSource() {
        auto engine = std::make_unique<ZQ::EngineRemoteConfig>();
        // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
        // object where it is, so the reference stays good for as long as the configuration keeps
        // the source.
        ZQ::EngineRemoteConfig& source = *engine;
        AdConfig::Sources sources;
        sources.push_back(std::make_unique<ZQ::DefaultConfig>(Resources()));
        sources.push_back(std::move(engine));
        Config().Init(std::move(sources), RemoteMode::Engine, Resources());
        return source;
    }

    void StartWithService(std::string_view json) {
        // The file has to be in place before Init, because the tests expect the source to be
        // ready, or refused, as soon as this returns.
        WriteTestFile(temp_.Path() / "remote_config.json", json);
        AdConfig::Sources sources;
        sources.push_back(std::make_unique<ZQ::ServiceRemoteConfig>(
            temp_.Path() / "remote_config.json", Resources()));
        Config().Init(std::move(sources), RemoteMode::Service, Resources());
    }

    testsupport::ScopedTempDir temp_{"adconfig"};
};

// Covers two states: Init not yet called, and Init called with a source that has no settings. The
// key exists in the shipped text, so getting the caller's default shows that the text is not
// consulted early.
TEST_F(AdConfigTest, WithoutAReadySourceEveryGetterGivesTheCallersDefault) {
    EXPECT_EQ(AdConfig::StringValue("game_way", "d"), "d");
    EXPECT_EQ(AdConfig::DoubleValue("game_way", 1.5), 1.5);
    EXPECT_TRUE(AdConfig::BoolValue("game_way", true));
    EXPECT_EQ(AdConfig::IntVal("game_way", 9), 9);
    EXPECT_TRUE(AdConfig::GetOpts("ad_opts").empty());
    EXPECT_FALSE(AdConfig::HasKey("game_way"));

    StartWithEngineSource();  // no engine settings yet
    EXPECT_FALSE(Config().ready());
    EXPECT_EQ(AdConfig::DoubleValue("game_way", 1.5), 1.5);
}

// Local mode picks DefaultConfig, which loads during Init, so no poll is needed before ready()
// holds.
TEST_F(AdConfigTest, SourceOfTheModeIsTakenAndReadyAtOnceWhenItIs) {
    AdConfig::Sources sources;
    sources.push_back(std::make_unique<ZQ::DefaultConfig>(Resources()));
    Config().Init(std::move(sources), RemoteMode::Local, Resources());
    EXPECT_TRUE(Config().ready());
    EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Local);
    EXPECT_EQ(AdConfig::DoubleValue("game_way", 0), 4119.0);
}

// An empty list leaves nothing to wait for, so the ten polls are skipped.
TEST_F(AdConfigTest, NoSourceOfTheModeMeansTheShippedTextAtOnce) {
    engine::ScopedLogCapture log;
    Config().Init({}, RemoteMode::Service, Resources());
    EXPECT_TRUE(log.Contains("Init...AdConfig, remoteConfig is empty, set local config."));
    EXPECT_TRUE(Config().ready());
    EXPECT_EQ(AdConfig::StringValue("only_default", ""), "shipped");
}

TEST_F(AdConfigTest, LateEngineSettingsGiveWayToTheShippedTextAtTheTenthPoll) {
    int announcements = 0;
    ZQ::Messenger::AddListener<>(ZQ::MsgDefine::MESSAGE_ADCONFIG_READY, [&] { ++announcements; });
    StartWithEngineSource();
    // Nine seconds are nine polls, one short of the limit. The two half seconds that follow add up
    // to the tenth, which shows that partial time is carried over between updates.
    PassSeconds(9);
    EXPECT_FALSE(Config().ready());
    Config().Update(0.5);  // half a wait is no poll
    EXPECT_FALSE(Config().ready());
    Config().Update(0.5);
    EXPECT_TRUE(Config().ready());
    EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Local);
    EXPECT_EQ(announcements, 1);
    // Further time must not announce readiness a second time.
    PassSeconds(5);
    EXPECT_EQ(announcements, 1);
}

TEST_F(AdConfigTest, EngineSettingsThatArriveInTimeAreUsedFromThatMoment) {
    ZQ::EngineRemoteConfig& engine = StartWithEngineSource();
    PassSeconds(3);
    engine.Settings().Replace({{"game_way", "31010"}, {"ad_opts", "full_on=1"}});
    // The getters read the active source as soon as it is ready, before the next poll.
    EXPECT_EQ(AdConfig::DoubleValue("game_way", 0), 31010.0);
    // ready() turns true only at a poll, so for up to a second the getters already answer from the
    // engine while ready() is still false.
    EXPECT_FALSE(Config().ready());
    PassSeconds(1);
    EXPECT_TRUE(Config().ready());
    EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Engine);
    // This comes from full_on=1 in the engine's own ad_opts, so the properties are filled when the
    // poll finds the source ready.
    EXPECT_TRUE(Config().showInterstitial);
    // Keys the engine lacks are the caller's, not the shipped text's.
    EXPECT_EQ(AdConfig::StringValue("only_default", "mine"), "mine");
}

TEST_F(AdConfigTest, WithoutShippedTextTheLateSourceIsAwaitedWithoutEnd) {
    std::filesystem::remove(temp_.Path() / "Text/default.txt");
    ZQ::EngineRemoteConfig& engine = StartWithEngineSource();
    // Thirty polls go well past the tenth, where the fallback would otherwise step in. With no
    // text to fall back on, the engine source stays the awaited one and is taken up when its
    // settings come.
    PassSeconds(30);
    EXPECT_FALSE(Config().ready());
    engine.Settings().Replace({{"game_way", "4119"}});
    PassSeconds(1);
    EXPECT_TRUE(Config().ready());
}

TEST_F(AdConfigTest, ServiceFileLaysItsValuesOverTheShippedText) {
    StartWithService(R"({"game_way": 31010, "adventure_unlock_game_times": 5.5,
                         "about_info": {"Contact": "a@b.c", "ShareUrl": "https://x.y"},
                         "music": true, "gone": null})");
    ASSERT_TRUE(Config().ready());
    EXPECT_EQ(AdConfig::IntVal("game_way", 0), 31010);
    // 5.5 replaces the shipped 3 and is cut to 5.
    EXPECT_EQ(AdConfig::IntVal("adventure_unlock_game_times", 0), 5);
    EXPECT_EQ(AdConfig::StringValue("only_default", ""), "shipped");
    // A nested object comes back as JSON text. Parsing it before the comparison keeps the test
    // independent of key order and spacing.
    EXPECT_EQ(nlohmann::json::parse(AdConfig::StringValue("about_info", "{}")),
              nlohmann::json({{"Contact", "a@b.c"}, {"ShareUrl", "https://x.y"}}));
    EXPECT_TRUE(AdConfig::BoolValue("music", false));
    // A null in the file acts like a missing key here, so the caller's default is returned.
    EXPECT_EQ(AdConfig::StringValue("gone", "d"), "d");
    EXPECT_EQ(AdConfig::StringValue("absent", "d"), "d");
    EXPECT_TRUE(AdConfig::HasKey("only_default"));
    EXPECT_FALSE(AdConfig::HasKey("absent"));
    // Options strings come through the same layers.
    EXPECT_EQ(AdConfig::GetOpts("full_opts_extra").Find("cd"), "30");
}

// The service source also knows the shipped text, yet it is not ready without its own file. The
// same key therefore gives the caller's "d" at first and "shipped" once ten seconds have passed.
TEST_F(AdConfigTest, MissingServiceFileMeansNotReadyUntilTheShippedTextTakesOver) {
    AdConfig::Sources sources;
    sources.push_back(
        std::make_unique<ZQ::ServiceRemoteConfig>(temp_.Path() / "absent.json", Resources()));
    Config().Init(std::move(sources), RemoteMode::Service, Resources());
    EXPECT_FALSE(Config().ready());
    EXPECT_EQ(AdConfig::StringValue("only_default", "d"), "d");
    PassSeconds(10);
    EXPECT_TRUE(Config().ready());
    EXPECT_EQ(AdConfig::StringValue("only_default", "d"), "shipped");
}

TEST_F(AdConfigTest, MalformedServiceFileIsReportedAndIgnored) {
    engine::ScopedLogCapture log;
    // The comma before the closing brace makes the JSON invalid. The whole file is dropped, so
    // game_way ends up as the shipped 4119 and not as 31010.
    StartWithService(R"({"game_way": 31010,)");
    EXPECT_FALSE(Config().ready());
    EXPECT_TRUE(log.Contains("is not a JSON object of key to value; it is ignored"));
    PassSeconds(10);
    EXPECT_EQ(AdConfig::DoubleValue("game_way", 0), 4119.0);
}

TEST_F(AdConfigTest, UnreadableNumbersGiveTheDefaultAndSayWhy) {
    StartWithService(
        R"({"word": "abc", "nan": "nan", "inf": "inf", "hugetext": "1e400", "empty": "",
            "big": 1e12, "negbig": -3e9})");
    ASSERT_TRUE(Config().ready());
    // "word" and "empty" hold no number, "nan" and "inf" are not finite, and 1e400 is beyond a
    // double's largest value of about 1.8e308. The capture is made anew for each key, so a message
    // logged for one key cannot satisfy the check for the next.
    for (const char* key : {"word", "nan", "inf", "hugetext", "empty"}) {
        engine::ScopedLogCapture log;
        EXPECT_EQ(AdConfig::DoubleValue(key, 2.0), 2.0) << key;
        EXPECT_TRUE(log.Contains("get DoubleValue failed:")) << key;
        EXPECT_EQ(AdConfig::IntVal(key, 7), 7) << key;
    }
    // Finite but beyond an int: never converted.
    engine::ScopedLogCapture log;
    // 1e12 and -3e9 lie outside -2147483648 to 2147483647, and converting such a double to int is
    // undefined in C++. DoubleValue still returns the same "big" unchanged.
    EXPECT_EQ(AdConfig::IntVal("big", 7), 7);
    EXPECT_EQ(AdConfig::IntVal("negbig", 7), 7);
    EXPECT_TRUE(log.Contains("get IntVal failed:"));
    EXPECT_EQ(AdConfig::DoubleValue("big", 0), 1e12);
}

// -2.9 gives -2, where rounding down would give -3. Spaces around a number are accepted, and both
// ends of the int range must still pass the range check.
TEST_F(AdConfigTest, IntValTruncatesTowardZero) {
    StartWithService(R"({"a": 2.9, "b": -2.9, "c": "  12 ", "d": 2147483647, "e": -2147483648})");
    EXPECT_EQ(AdConfig::IntVal("a", 0), 2);
    EXPECT_EQ(AdConfig::IntVal("b", 0), -2);
    EXPECT_EQ(AdConfig::IntVal("c", 0), 12);
    EXPECT_EQ(AdConfig::IntVal("d", 0), 2147483647);
    EXPECT_EQ(AdConfig::IntVal("e", 0), -2147483648);
}

// Letter case and surrounding spaces do not matter, but the whole text has to match: "10" is
// refused although it starts with 1, and the number 2 is not taken as true.
TEST_F(AdConfigTest, BooleansAreTrueFalseOneOrZero) {
    StartWithService(R"({"t1": true, "t2": "True", "t3": "1", "t4": " true ",
                         "f1": false, "f2": "FALSE", "f3": "0",
                         "bad1": "yes", "bad2": 2, "bad3": "", "bad4": "10"})");
    for (const char* key : {"t1", "t2", "t3", "t4"})
        EXPECT_TRUE(AdConfig::BoolValue(key, false)) << key;
    for (const char* key : {"f1", "f2", "f3"})
        EXPECT_FALSE(AdConfig::BoolValue(key, true)) << key;
    // Each bad value is read with both defaults, which shows that the caller's choice comes back
    // and not a fixed answer.
    for (const char* key : {"bad1", "bad2", "bad3", "bad4"}) {
        engine::ScopedLogCapture log;
        EXPECT_TRUE(AdConfig::BoolValue(key, true)) << key;
        EXPECT_FALSE(AdConfig::BoolValue(key, false)) << key;
        EXPECT_TRUE(log.Contains("get BoolValue failed:")) << key;
    }
}

// The file sets four options, while ad_provider, ad_opts and full_opts_extra still come from the
// shipped text. The expected properties therefore mix both layers.
TEST_F(AdConfigTest, SdkOptionsBecomePropertiesWithTheirDefaults) {
    StartWithService(R"({"adm_provider": "own=2;medm=1", "ad_break": "medm=1;own=0",
        "app_opts": "force_redirect=1;redirect_url=https://x.y/?id=a=b;switch_menu=1",
        "age_opts": "forchild=13"})");
    ASSERT_TRUE(Config().ready());
    const AdConfig& c = Config();
    EXPECT_EQ(c.providers, std::vector<std::string>{"medm"});  // own=0 and x=abc are left out
    EXPECT_EQ(c.mediation_providers, (std::vector<std::string>{"own", "medm"}));
    EXPECT_EQ(c.adBreaks, std::vector<std::string>{"medm"});
    EXPECT_EQ(c.force_redirect, 1);
    // The value itself contains "=", so an entry is split at its first "=" and the rest is kept
    // whole.
    EXPECT_EQ(c.redirect_url, "https://x.y/?id=a=b");
    EXPECT_TRUE(c.adSwitchMenu);
    EXPECT_FALSE(c.showBanner);  // banner_on=2 is not 1
    EXPECT_TRUE(c.showInterstitial);
    EXPECT_TRUE(c.IsMediationOpen());
    // full_opts_extra holds only cd=30, so show_cd is read from it while retry_times and
    // show_interval show their defaults. No option in either layer sets video_menu, so 10 is its
    // default as well.
    EXPECT_EQ(c.retry_times, 0);
    EXPECT_EQ(c.show_interval, 0);  // no "times"
    EXPECT_EQ(c.show_cd, 30);
    EXPECT_EQ(c.video_menu, 10);
    EXPECT_EQ(c.forChildAge, 13);
}

TEST_F(AdConfigTest, OnlyTheFirstInitHasEffect) {
    AdConfig::Sources sources;
    sources.push_back(std::make_unique<ZQ::DefaultConfig>(Resources()));
    Config().Init(std::move(sources), RemoteMode::Local, Resources());
    ZQ::RemoteConfigProvider* first = Config().remoteConfig();
    // Had this call taken effect, the empty source list would have brought in a new provider; the
    // same pointer shows that the first one stayed.
    Config().Init({}, RemoteMode::Service, Resources());
    EXPECT_EQ(Config().remoteConfig(), first);
}

TEST_F(AdConfigTest, GettersAfterShutdownGiveTheDefault) {
    Config().Init({}, RemoteMode::Local, Resources());
    // Reading 4119 first proves that a source was answering, so the 1.0 after Destroy can only be
    // the caller's default.
    ASSERT_EQ(AdConfig::DoubleValue("game_way", 0), 4119.0);
    AdConfig::Destroy();
    engine::ScopedLogCapture log;
    EXPECT_EQ(AdConfig::DoubleValue("game_way", 1), 1.0);
}

}  // namespace
