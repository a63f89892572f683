/*
 * Checks how AdLogicManager starts the ad SDK from a shipped data folder and a player folder, both
 * made inside a temporary directory. A test writes the settings and player files first, hands the
 * folders to the manager, calls Init and then steps Update, because the start is spread over
 * frames: settings in Init, configuration and analytics in the first frame, the ad orchestrator in
 * the one after. The managers, the configuration and the log mask are global, so they are reset
 * around each test and between the cases of a loop.
 */
#include "ad_sdk/logic/AdLogicManager.h"

#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/core/ZQPlayerPrefs.h"
#include "engine/core/Log.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ZQ::AdConfig;
using ZQ::AdLogicManager;
using ZQ::RemoteMode;

// The two keys tell the sources apart. The player files used below give game_way as 31010, so 4119
// can only come from this text, and only_default is found nowhere else.
constexpr std::string_view kDefaultText =
    "key,type,value\n"
    "game_way,number,4119\n"
    "only_default,text,shipped\n";

// A shipped data folder with the default text and, when given, the SDK settings asset; a
// player folder that exists only when the test makes it.
class AdLogicManagerTest : public ScopedAdConfigTest {
  protected:
    AdLogicManagerTest() {
        AdLogicManager::Reset();
        ZQ::AnalyticsManager::Reset();
        WriteTestFile(Shipped() / "Text/default.txt", kDefaultText);
    }
    ~AdLogicManagerTest() override {
        AdLogicManager::Reset();
        ZQ::AnalyticsManager::Reset();
        // The mask is global and some tests turn levels off; without this, later tests would run
        // with a muted log.
        ZQ::ZQLog::SetLogType(ZQ::ZQLog::Enable_All);
    }

    std::filesystem::path Shipped() const { return temp_.Path() / "data"; }
    std::filesystem::path Player() const { return temp_.Path() / "player"; }
    void WriteSettings(std::string_view json) const {
        WriteTestFile(Shipped() / "ZQSdk/Settings.json", json);
    }
    void WritePlayerFile(std::string_view name, std::string_view json) const {
        WriteTestFile(Player() / name, json);
    }

    // Init, then the frame that takes up the dependency check.
    static AdLogicManager& Start() {
        AdLogicManager& sdk = *AdLogicManager::Instance();
        sdk.Init();
        sdk.Update(1.0 / 60);
        return sdk;
    }
    // Must come before Start, and again after each Reset, since an Init without a platform starts
    // nothing. The third part of the platform is left empty.
    AdLogicManager& Platformed() const {
        AdLogicManager& sdk = *AdLogicManager::Instance();
        sdk.SetPlatform({Shipped(), Player(), {}});
        return sdk;
    }

    testsupport::ScopedTempDir temp_{"adlogic"};
};

// A readable asset sets mode and mask, and fields it leaves out keep their defaults. An asset with
// one bad value is dropped as a whole, so mode and mask stay as if there were none.
TEST_F(AdLogicManagerTest, SettingsAssetChoosesTheSourceModeAndTheLogMask) {
    struct Case {
        const char* name;
        std::optional<std::string_view> asset;
        RemoteMode mode;
        int mask;
    };
    const Case cases[] = {
        {"missing asset keeps the defaults", std::nullopt, RemoteMode::Engine,
         ZQ::ZQLog::Enable_All},
        {"empty object is a new asset", "{}", RemoteMode::Engine, ZQ::ZQLog::Enable_All},
        {"local source, no debug lines", R"({"remoteConfigMode": 1, "isDebugLogEnable": false})",
         RemoteMode::Local, 14},
        {"every level off",
         R"({"isDebugLogEnable": false, "isInfoLogEnable": false, "isWarringLogEnable": false,
             "isExceptionLogEnable": false, "remoteConfigMode": 3})",
         RemoteMode::Service, 0},
        {"unknown mode is a damaged asset", R"({"remoteConfigMode": 7})", RemoteMode::Engine,
         ZQ::ZQLog::Enable_All},
        {"wrong kind of field is a damaged asset", R"({"isInfoLogEnable": "yes"})",
         RemoteMode::Engine, ZQ::ZQLog::Enable_All},
        {"not json", "{", RemoteMode::Engine, ZQ::ZQLog::Enable_All},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdLogicManager::Reset();
        ZQ::ZQLog::SetLogType(ZQ::ZQLog::Enable_All);
        // Clears the asset of the case before. Removing a file that does not exist is no error, so
        // this also holds for the first case.
        std::filesystem::remove(Shipped() / "ZQSdk/Settings.json");
        if (c.asset) WriteSettings(*c.asset);
        engine::ScopedLogCapture log;
        AdLogicManager& sdk = Platformed();
        sdk.InitSetting();
        EXPECT_EQ(sdk.RemoteConfigMode(), c.mode);
        EXPECT_EQ(ZQ::ZQLog::GetLogType(), c.mask);
        // A missing asset is normal and must log nothing; the error line is expected only when an
        // asset was there and yielded no settings.
        const bool damaged = c.asset && !sdk.settings();
        EXPECT_EQ(log.Contains("Error getting Settings: "), damaged);
    }
}

TEST_F(AdLogicManagerTest, RemoteConfigurationStartsOnTheFrameAfterInitWithTheLocalText) {
    WriteSettings(R"({"remoteConfigMode": 1})");
    // The platform services count as available only when the player folder exists, which
    // ServicesReady below depends on.
    std::filesystem::create_directories(Player());
    AdLogicManager& sdk = Platformed();
    sdk.Init();
    // The dependency check answers on the main thread in a later frame.
    EXPECT_TRUE(sdk.inited());
    EXPECT_FALSE(Config().isInit());
    sdk.Update(1.0 / 60);
    EXPECT_TRUE(sdk.ServicesReady());
    EXPECT_TRUE(Config().ready());
    EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Local);
    EXPECT_EQ(AdConfig::StringValue("only_default", "none"), "shipped");
    EXPECT_EQ(AdConfig::IntVal("game_way", 0), 4119);
}

TEST_F(AdLogicManagerTest, EngineModeReadsTheEngineSettingsOfThePlayerFolder) {
    WritePlayerFile(AdLogicManager::EngineSettingsFileName, R"({"game_way": 31010})");
    Start();                                             // no settings asset: Engine
    // An Init that fails for want of a platform does not use up the one start, so the second Start
    // can succeed.
    ASSERT_FALSE(AdLogicManager::Instance()->inited());  // no platform yet: nothing starts
    Platformed();
    Start();
    ASSERT_TRUE(Config().ready());
    EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Engine);
    EXPECT_EQ(AdConfig::IntVal("game_way", 0), 31010);
    // The engine settings are not merged with the shipped text, so a key found only there gives
    // the reader's own default.
    EXPECT_EQ(AdConfig::StringValue("only_default", "none"), "none");
}

TEST_F(AdLogicManagerTest,
       EngineModeWithoutEngineSettingsFallsBackToTheShippedTextAfterTenSeconds) {
    std::filesystem::create_directories(Player());
    Platformed();
    AdLogicManager& sdk = Start();
    int frames = 0;
    // The bound of 1200 frames, twenty seconds, turns a fallback that never comes into a failed
    // check instead of an endless loop.
    while (!Config().ready() && frames < 20 * 60) {
        // Until then the readers get their own defaults.
        EXPECT_EQ(AdConfig::IntVal("game_way", 0), 0);
        sdk.Update(1.0 / 60);
        ++frames;
    }
    ASSERT_TRUE(Config().ready());
    // The tenth one-second poll, give or take the frame that ends each second.
    EXPECT_GE(frames, 10 * 60);
    // Sixty steps of 1/60 may add up to just under a second, so a poll can take 61 frames; ten
    // polls take 600 to 610.
    EXPECT_LE(frames, 10 * 61);
    EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Local);
    EXPECT_EQ(AdConfig::IntVal("game_way", 0), 4119);
}

TEST_F(AdLogicManagerTest, ServiceSourceJoinsOnlyWhenThePlatformServicesAreThere) {
    WriteSettings(R"({"remoteConfigMode": 3})");
    // No player folder: the services are unavailable, and so is a source of the mode.
    {
        engine::ScopedLogCapture log;
        Platformed();
        AdLogicManager& sdk = Start();
        EXPECT_FALSE(sdk.ServicesReady());
        EXPECT_TRUE(log.Contains("Could not resolve all dependencies: UnavailableOther"));
        EXPECT_TRUE(log.Contains("remoteConfig is empty, set local config."));
        EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Local);
    }
    // Manager and configuration both start over, for the first half has already settled on the
    // local source. Writing the service's file also brings the player folder into being, which
    // makes the services available this time.
    AdLogicManager::Reset();
    AdConfig::Reset();
    WritePlayerFile(AdLogicManager::ServiceConfigFileName, R"({"game_way": 31010})");
    Platformed();
    AdLogicManager& sdk = Start();
    EXPECT_TRUE(sdk.ServicesReady());
    ASSERT_TRUE(Config().ready());
    EXPECT_EQ(Config().remoteConfig()->GetMode(), RemoteMode::Service);
    EXPECT_EQ(AdConfig::IntVal("game_way", 0), 31010);
    // The service's in-app defaults are the shipped text.
    EXPECT_EQ(AdConfig::StringValue("only_default", "none"), "shipped");
}

TEST_F(AdLogicManagerTest, OnlyTheFirstInitStartsAnything) {
    WriteSettings(R"({"remoteConfigMode": 1})");
    Platformed();
    Start();
    ASSERT_TRUE(Config().ready());
    // Capturing begins after the first start, so a line found here could come only from the
    // second.
    engine::ScopedLogCapture log;
    Start();
    EXPECT_FALSE(log.Contains("InitSetting..."));
    EXPECT_FALSE(log.Contains("check platform dependencies"));
}

// The setting that denies the platform services overrides the existing player folder. It costs the
// app analytics backend and one configuration source, while the other backends and the ads start
// as before.
TEST_F(AdLogicManagerTest, TheDependencyCheckSettingChoosesTheBackendsAndSourcesAndAdsStillStart) {
    struct Case {
        const char* settings;
        bool servicesReady;
        std::vector<std::string> backends;
        const char* sources;
    };
    const Case cases[] = {
        {R"({"remoteConfigMode": 1})",
         true,
         {"ProgressAnalyticsBackend", "AppAnalyticsBackend", "EventTrackingBackend"},
         "3 source(s)"},
        {R"({"remoteConfigMode": 1, "isPlatformServicesAvailable": false})",
         false,
         {"ProgressAnalyticsBackend", "EventTrackingBackend"},
         "2 source(s)"},
    };
    std::filesystem::create_directories(Player());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // All three singletons keep their state between cases; one left over would carry its
        // backends or sources into the next case.
        AdLogicManager::Reset();
        ZQ::AnalyticsManager::Reset();
        AdConfig::Reset();
        WriteSettings(c.settings);
        engine::ScopedLogCapture log;
        // No canvas: configuration and analytics start all the same.
        Platformed();
        AdLogicManager& sdk = Start();
        EXPECT_EQ(sdk.ServicesReady(), c.servicesReady);
        ASSERT_TRUE(ZQ::AnalyticsManager::Instance()->IsReady());
        std::vector<std::string> names;
        for (const auto& backend : ZQ::AnalyticsManager::Instance()->AnalyticsList())
            names.emplace_back(backend->Name());
        // Compares the order of the backends as well as their names.
        EXPECT_EQ(names, c.backends);
        EXPECT_TRUE(log.Contains(c.sources));
        EXPECT_TRUE(Config().ready());
        // The orchestrator one frame after the rest.
        EXPECT_FALSE(sdk.AdSdkStarted());
        sdk.Update(1.0 / 60);
        EXPECT_TRUE(sdk.AdSdkStarted());
    }
    EXPECT_TRUE(std::filesystem::exists(Player() / ZQ::LocalAnalyticsServices::kProgressFileName));
    EXPECT_TRUE(std::filesystem::exists(Player() / ZQ::LocalAnalyticsServices::kTrackingFileName));
    // The second case makes no app backend; the player folder is kept between the cases, so this
    // file comes from the first.
    EXPECT_TRUE(std::filesystem::exists(Player() / ZQ::LocalAnalyticsServices::kAppFileName));
}

TEST_F(AdLogicManagerTest, WithEveryLogLevelOffTheSdkWritesNoLine) {
    WriteSettings(R"({"isDebugLogEnable": false, "isInfoLogEnable": false,
                      "isWarringLogEnable": false, "isExceptionLogEnable": false,
                      "remoteConfigMode": 1, "isPlatformServicesAvailable": false})");
    std::filesystem::create_directories(Player());
    AdLogicManager& sdk = Platformed();
    sdk.Init();
    // Capturing begins only after Init, where the settings that silence the log are read; lines
    // written before that are not judged.
    engine::ScopedLogCapture log;
    // Dependency error, analytics, configuration and the orchestrator's start all log.
    for (int frame = 0; frame < 3; ++frame)
        sdk.Update(1.0 / 60);
    ZQ::AnalyticsManager::Instance()->OnEvent("quiet");
    ASSERT_TRUE(sdk.AdSdkStarted());
    // Only lines with the SDK's own "[ZQ" tag count, as other parts of the program may still log.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("[ZQ"), std::string::npos) << line.text;
}

TEST_F(AdLogicManagerTest, TheConsentRecordStartsAsNeverAsked) {
    Platformed();
    AdLogicManager& sdk = Start();
    EXPECT_TRUE(sdk.Consent().firstShow);
    EXPECT_FALSE(sdk.Consent().agree);
    EXPECT_FALSE(sdk.ConsentGiven());
    // The record is already stored after the start, before anyone was asked. The comparison is of
    // the exact text, key order included.
    EXPECT_EQ(ZQ::ZQPlayerPrefs::GetString("GDPRConfirm"), R"({"agree":false,"firstShow":true})");
}

}  // namespace
