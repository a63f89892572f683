/*
 * Checks how reports travel from the manager to its backends, first with recording backends and
 * then with the real ones writing to files. Reports made before Init wait in a cache and go out
 * once all backends have started; later ones go out at once, subject to each mode's name filter.
 * Ad events and errors reach the manager as messages and leave it as analytics words. The
 * recording backends share one list of lines, so the tests can compare the order across backends
 * as well as the content. The manager is a single instance and is reset around each test.
 */
#include "ad_sdk/analytics/AnalyticsManager.h"

#include "ad_sdk/analytics/AppAnalyticsBackend.h"
#include "ad_sdk/analytics/EventTrackingBackend.h"
#include "ad_sdk/analytics/ProgressAnalyticsBackend.h"
#include "ad_sdk/core/MsgDefine.h"
#include "ad_sdk/platform/LocalAnalyticsService.h"
#include "engine/core/Log.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/RecordingBackend.h"
#include "tests/ad_sdk/ads/AdSdkTestBed.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "engine/io/AtomicFile.h"

#include <algorithm>

namespace {

using Mode = ZQ::AnalyticsAbstract::Mode;
using test_support::RecordingBackend;
using ZQ::AnalyticsManager;
using ZQ::AnalyticsParams;
using ZQ::ProgressAnalyticsBackend;
using Lines = std::vector<std::string>;

// The manager over three recording backends, one per mode, in the start-up's order.
class AnalyticsManagerTest : public ::testing::Test {
  protected:
    AnalyticsManagerTest() {
        AnalyticsManager::Reset();
        // The manager hears of ads through the messenger, so both are cleared; a listener left
        // from another test could add lines of its own.
        ZQ::Messenger::Reset();
    }
    ~AnalyticsManagerTest() override {
        AnalyticsManager::Reset();
        ZQ::Messenger::Reset();
    }

    AnalyticsManager& Manager() { return *AnalyticsManager::Instance(); }
    RecordingBackend& Start() {
        AnalyticsManager::Backends backends;
        backends.push_back(
            std::make_unique<RecordingBackend>(Mode::ProgressAnalytics, "progress", calls_));
        backends.push_back(std::make_unique<RecordingBackend>(Mode::AppAnalytics, "app", calls_));
        backends.push_back(
            std::make_unique<RecordingBackend>(Mode::EventTracking, "tracking", calls_));
        // Taken before the list moves into the manager. The reference returned is good only as
        // long as the manager keeps its backends.
        auto* first = static_cast<RecordingBackend*>(backends.front().get());
        Manager().Init(std::move(backends));
        return *first;
    }
    Lines Calls() const { return *calls_; }
    void ClearCalls() { calls_->clear(); }

    // Shared by the fixture and all three backends, so the lines remain readable whatever becomes
    // of the backends.
    RecordingBackend::Calls calls_ = std::make_shared<Lines>();
};

TEST_F(AnalyticsManagerTest, EventsBeforeInitArriveInOrderAfterEveryBackendStartedThenAtOnce) {
    Manager().OnEvent("first");
    Manager().OnEvent("second", 2.5f);
    Manager().OnEvent("third", AnalyticsParams{{"k", "v"}});
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Manager().CachedCount(), 3u);
    Start();
    // All three start before the first cached event goes out. Delivery then runs event by event,
    // each to every backend, rather than emptying the cache into one backend at a time.
    EXPECT_EQ(Calls(), (Lines{"progress: init", "app: init", "tracking: init",
                              "progress: event first", "app: event first", "tracking: event first",
                              "progress: event second 2.5", "app: event second 2.5",
                              "tracking: event second 2.5", "progress: event third k=v",
                              "app: event third k=v", "tracking: event third k=v"}));
    ClearCalls();
    Manager().OnEvent("fourth");
    EXPECT_EQ(Calls(),
              (Lines{"progress: event fourth", "app: event fourth", "tracking: event fourth"}));
    // Once the manager is started, events pass straight through and leave nothing behind in the
    // cache.
    EXPECT_EQ(Manager().CachedCount(), 0u);
}

TEST_F(AnalyticsManagerTest, AFilterKeepsNamesFromItsOwnModesBackendOnly) {
    Start();
    // The filter returns false for names to hold back. It applies to tracking alone, so the other
    // two backends still get view_open.
    Manager().SetModeValidEventNameDelegate(
        Mode::EventTracking, [](std::string_view name) { return name != "view_open"; });
    ClearCalls();
    Manager().OnEvent("view_open");
    // A mode given with the event sends it to the backend of that mode only.
    Manager().OnEvent("only_app", Mode::AppAnalytics);
    EXPECT_EQ(Calls(),
              (Lines{"progress: event view_open", "app: event view_open", "app: event only_app"}));
}

TEST_F(AnalyticsManagerTest, ABackendThatReportsWhileBeingSentToGetsItsReportAfterwards) {
    RecordingBackend& progress = Start();
    // The check for "outer" matters: "inner" comes back through this same hook, and reporting
    // again without a condition would not end.
    progress.onEvent = [this](std::string_view name) {
        if (name == "outer") Manager().OnEvent("inner");
    };
    ClearCalls();
    Manager().OnEvent("outer");
    // The inner report waits until all backends have the outer one. Sent at once, it would stand
    // between "progress: event outer" and "app: event outer", and the backends would see different
    // orders.
    EXPECT_EQ(Calls(),
              (Lines{"progress: event outer", "app: event outer", "tracking: event outer",
                     "progress: event inner", "app: event inner", "tracking: event inner"}));
}

TEST_F(AnalyticsManagerTest, TheCacheHoldsAThousandReportsAndWarnsOnceWhenItDropsTheOldest) {
    engine::ScopedLogCapture log;
    // 1002 reports into a cache of 1000 push out the two oldest, e0 and e1, so e2 to e1001 remain.
    for (int n = 0; n < 1002; ++n)
        Manager().OnEvent(fmt::format("e{0}", n));
    EXPECT_EQ(Manager().CachedCount(), AnalyticsManager::kMaxCachedEvents);
    const auto warnings = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
        return l.text.find("Event cache full (1000)") != std::string::npos;
    });
    // Two reports were dropped, but the warning is written only for the first.
    EXPECT_EQ(warnings, 1);
    Start();
    const Lines calls = Calls();
    EXPECT_EQ(calls[3], "progress: event e2");
    EXPECT_EQ(calls.back(), "tracking: event e1001");
}

TEST_F(AnalyticsManagerTest, OrchestratorEventsAndErrorsBecomeAnalyticsWords) {
    Start();
    ClearCalls();
    using ZQ::MsgDefine;
    using ZQ::AdEvent;
    // The messages are broadcast by hand, so no orchestrator is needed. The provider's name
    // becomes the last word of each ad line.
    ad_test::FakeProvider medm("medm", true);
    // Only two of these four have a word: banner_show becomes Open and rewardvideo_finished
    // becomes Finished. The close and the failed show are left out of the expected lines.
    for (AdEvent adEvent : {AdEvent::banner_show, AdEvent::interstitial_closed,
                            AdEvent::rewardvideo_show_failed, AdEvent::rewardvideo_finished})
        ZQ::Messenger::Broadcast<ZQ::AdBase*, AdEvent>(MsgDefine::MESSAGE_ADSDK_EVENT, &medm,
                                                       adEvent);
    // Errors 1, 2 and 3 give the three SdkError names below, in that order; 4 and 0 produce no
    // event.
    for (int error : {1, 2, 3, 4, 0})
        ZQ::Messenger::Broadcast<ZQ::AdSdkError>(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
                                                 static_cast<ZQ::AdSdkError>(error));
    EXPECT_EQ(
        Calls(),
        (Lines{"progress: ad ADBanner Open medm", "app: ad ADBanner Open medm",
               "tracking: ad ADBanner Open medm", "progress: ad ADRewardVideo Finished medm",
               "app: ad ADRewardVideo Finished medm", "tracking: ad ADRewardVideo Finished medm",
               "progress: event SdkError:Remoteconfig_Fetch",
               "app: event SdkError:Remoteconfig_Fetch",
               "tracking: event SdkError:Remoteconfig_Fetch",
               "progress: event SdkError:ShowInti_Nofill", "app: event SdkError:ShowInti_Nofill",
               "tracking: event SdkError:ShowInti_Nofill",
               "progress: event SdkError:ShowRewardVideo_Nofill",
               "app: event SdkError:ShowRewardVideo_Nofill",
               "tracking: event SdkError:ShowRewardVideo_Nofill"}));
}

TEST_F(AnalyticsManagerTest, LevelCallsBypassTheCacheAndRecommendValuesLoseTheirDots) {
    Manager().StartLevel("lost before init");
    Start();
    ClearCalls();
    Manager().FinishLevel("ClassicGame", 1200);
    Manager().FailLevel("3", std::string("7"));
    // The dots are taken out of the value, so com.example.other arrives as comexampleother.
    Manager().OnAdRecommendEvent("click", "com.example.other");
    EXPECT_EQ(Calls(),
              (Lines{"progress: finish ClassicGame - 1200", "app: finish ClassicGame - 1200",
                     "tracking: finish ClassicGame - 1200", "progress: fail 3 7", "app: fail 3 7",
                     "tracking: fail 3 7", "progress: recommend click comexampleother",
                     "app: recommend click comexampleother",
                     "tracking: recommend click comexampleother"}));
}

TEST(ProgressDesignId, ValuesOfUpToFourEntriesOtherThanValueFollowTheName) {
    struct Case {
        const char* name;
        AnalyticsParams params;
        ProgressAnalyticsBackend::DesignEvent expected;
    };
    // The entry called "value" supplies the number and stays out of the name; every other entry
    // adds its value after a colon. So type=x with value=2.5 gives name:x and 2.5, and the empty
    // entry adds nothing. After four parts the rest is dropped, here e and f. A value that is
    // missing or no number counts as 1.
    const Case cases[] = {
        {"value and an empty entry",
         {{"type", "x"}, {"value", "2.5"}, {"empty", ""}},
         {"name:x", 2.5f}},
        {"six entries keep four",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}},
         {"name:1:2:3:4", 1.0f}},
        {"value not a number", {{"value", "abc"}, {"type", "y"}}, {"name:y", 1.0f}},
        {"no entries", {}, {"name", 1.0f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressAnalyticsBackend::DesignEventOf("name", c.params), c.expected) << c.name;
}

// The real backends over their files: which service gets what.
class LocalServicesTest : public ::testing::Test {
  protected:
    LocalServicesTest() { AnalyticsManager::Reset(); }
    ~LocalServicesTest() override { AnalyticsManager::Reset(); }

    void Start(bool servicesReady) {
        AnalyticsManager::Backends backends;
        backends.push_back(std::make_unique<ProgressAnalyticsBackend>(services_.Progress));
        // Without the platform services the app backend is not added at all, rather than added and
        // left idle.
        if (servicesReady)
            backends.push_back(
                std::make_unique<ZQ::AppAnalyticsBackend>(services_.App, [] { return true; }));
        // The id and the address are easily found strings, which the last test looks for in the
        // log; it searches the tracking file for the id.
        backends.push_back(std::make_unique<ZQ::EventTrackingBackend>(
            services_.Tracking,
            ZQ::EventTrackingBackend::Config{"secret-id", "https://x", false, false}));
        AnalyticsManager::Instance()->Init(std::move(backends));
    }
    // "kind name" of each record of the file, leaving out the services' start.
    static Lines Records(const std::filesystem::path& file) {
        Lines out;
        // Each line of the file is a JSON record of its own. The ordered parser keeps the keys as
        // written, so that the dumped params can be compared as plain text.
        for (const std::string& line : ZQ::ReadJsonLines(file)) {
            const auto record = nlohmann::ordered_json::parse(line);
            if (record["kind"] == "session") continue;
            out.push_back(record["kind"].get<std::string>() + " " +
                          record["name"].get<std::string>() + " " + record["params"].dump());
        }
        return out;
    }

    // Must stay above services_, which is built from this folder's path; members are initialised
    // in the order of their declaration.
    testsupport::ScopedTempDir temp_{"services"};
    ZQ::LocalAnalyticsServices services_ = ZQ::LocalAnalyticsServices::InFolder(temp_.Path());
};

TEST_F(LocalServicesTest, ColonNamesReachTheGameAnalyticsServiceAloneAndUserPropertiesTracking) {
    Start(true);
    AnalyticsManager& manager = *AnalyticsManager::Instance();
    manager.OnEvent("SdkError:Remoteconfig_Fetch");
    manager.OnEvent("rate", 4.0f);
    manager.SetUserProperties({{"game_score_0", std::int64_t{120}}});
    manager.FinishLevel("ClassicGame", 1200);
    // The name with a colon is found in this file only. The level result is here alone too, with
    // the level's name under level01.
    EXPECT_EQ(Records(services_.Progress->File()),
              (Lines{R"(design SdkError:Remoteconfig_Fetch {})", R"(design rate {"value":4.0})",
                     R"(progression Complete {"level01":"ClassicGame","score":1200})"}));
    // The same number is stored differently by each service: here under the event's own name, in
    // the progress file as the number 4.0 under "value", and in the tracking file as the text "4".
    EXPECT_EQ(Records(services_.App->File()), (Lines{R"(event rate {"rate":4.0})"}));
    // User properties go to tracking only. Their record has an empty name, hence the two spaces
    // after user_set.
    EXPECT_EQ(Records(services_.Tracking->File()),
              (Lines{R"(event rate {"value":"4"})", R"(user_set  {"game_score_0":120})"}));
}

TEST_F(LocalServicesTest, TheTrackingServicesIdAndAddressStayOutOfLogAndFiles) {
    // Capturing begins before Start, so whatever the backends log while starting is searched too.
    engine::ScopedLogCapture log;
    Start(false);
    EXPECT_FALSE(log.Contains("secret-id"));
    EXPECT_FALSE(log.Contains("https://x"));
    const auto text = engine::ReadWholeFile(services_.Tracking->File());
    // The file must exist and be readable first; otherwise the search below would have no text to
    // look through.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("secret-id"), std::string::npos);
    // Without the platform services there is no app-analytics file at all.
    EXPECT_FALSE(std::filesystem::exists(services_.App->File()));
}

}  // namespace
