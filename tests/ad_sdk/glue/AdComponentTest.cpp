#include "ad_sdk/glue/AdComponent.h"

#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "app_shell/ui/IAdventureMapForm.h"
#include "framework/ui/UIFormLogic.h"
#include "support/ManualFrameLoop.h"
#include "tests/ad_sdk/RecordingBackend.h"
#include "support/SceneFixture.h"
#include "tests/ad_sdk/ads/AdSdkTestBed.h"

#include <gtest/gtest.h>

#include <chrono>

#include <optional>
#include <string>

namespace {

using Velmora::scripts::DataStruct::AdShowParam;
using Velmora::scripts::FrameworkComponents::AdComponent;
using Velmora::scripts::FrameworkComponents::AdConstant;

TEST(AdSwitch, ReadsBooleansOfAnObjectAndFallsBackToEverythingAllowed) {
    struct Case {
        const char* text;
        AdConstant::AdSwitch expected;
    };
    const Case cases[] = {
        {"", {}},
        {"not json", {}},
        {"null", {}},
        {"[true]", {}},
        {"{\"ClassicGameEnd\": false}", {{"ClassicGameEnd", false}}},
        {"{\"goHome\": true, \"ClassicGameEnd\": false}",
         {{"goHome", true}, {"ClassicGameEnd", false}}},
        // A value that is not a boolean says nothing about its placement.
        {"{\"goHome\": 0, \"ClassicGameReplay\": false}", {{"ClassicGameReplay", false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdConstant::ParseAdSwitch(c.text), c.expected) << c.text;
}

TEST(AdSwitch, OnlyAPlacementListedAsFalseIsBlocked) {
    const AdConstant::AdSwitch adSwitch = AdConstant::ParseAdSwitch("{\"ClassicGameEnd\": false}");
    EXPECT_FALSE(AdComponent::CheckIsSceneShowAd(std::string("ClassicGameEnd"), adSwitch));
    EXPECT_TRUE(AdComponent::CheckIsSceneShowAd(std::string("goHome"), adSwitch));
    // A placement without a name (the adventure win) is never blocked.
    EXPECT_TRUE(AdComponent::CheckIsSceneShowAd(std::nullopt, adSwitch));
    EXPECT_TRUE(AdComponent::CheckIsSceneShowAd(std::string(), adSwitch));
}

TEST(AdComponent, InterstitialWithoutAnAdRunsTheCallbackBeforeReturningFalse) {
    AdComponent ad;
    for (const char* scene : {"goHome", "ClassicGameReplay", "ClassicGameEnd"}) {
        int calls = 0;
        EXPECT_FALSE(ad.ShowInterstitial([&] { ++calls; }, AdShowParam{scene, {}})) << scene;
        EXPECT_EQ(calls, 1) << scene;
    }
    // No callback is fine too.
    EXPECT_FALSE(ad.ShowInterstitial(nullptr, AdShowParam{}));
}

TEST(AdComponent, StartsTheSdkOneFrameAfterItsInit) {
    ZQ::AdLogicManager::Reset();
    test_support::ManualFrameLoop frames;
    ZQ::AdLogicManager::Instance()->SetPlatform({"no-shipped-data", "no-player-folder", {}});
    {
        AdComponent ad;
        ad.Init();
        EXPECT_FALSE(ZQ::AdLogicManager::Instance()->inited());
        frames.Step(std::chrono::milliseconds(16));
        EXPECT_TRUE(ZQ::AdLogicManager::Instance()->inited());
    }
    // A component that goes before its next frame takes its start with it.
    ZQ::AdLogicManager::Reset();
    ZQ::AdLogicManager::Instance()->SetPlatform({"no-shipped-data", "no-player-folder", {}});
    {
        AdComponent ad;
        ad.Init();
    }
    frames.Step(std::chrono::milliseconds(16));
    EXPECT_FALSE(ZQ::AdLogicManager::Instance()->inited());
    ZQ::AdLogicManager::Reset();
}

}  // namespace

namespace {

using Velmora::scripts::DataStruct::AdShowParam;
using Velmora::scripts::FrameworkComponents::AdComponent;
using ZQ::AnalyticsManager;

// The fan-out with one recording backend of every mode, the game's filter on the event-tracking
// one as the component registers it.
class AdViewTest : public ::testing::Test {
  protected:
    AdViewTest() {
        AnalyticsManager::Reset();
        AnalyticsManager::Backends backends;
        backends.push_back(std::make_unique<test_support::RecordingBackend>(
            ZQ::AnalyticsAbstract::Mode::EventTracking, "tracking", calls_));
        AnalyticsManager::Instance()->Init(std::move(backends));
        AnalyticsManager::Instance()->SetModeValidEventNameDelegate(
            ZQ::AnalyticsAbstract::Mode::EventTracking, &AdComponent::IsTrackingValidName);
        calls_->clear();
    }
    ~AdViewTest() override { AnalyticsManager::Reset(); }

    test_support::RecordingBackend::Calls calls_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(AdViewTest, EveryInterstitialTheSwitchLetsThroughIsReportedAndTheCallbackRunsOnce) {
    AdComponent ad;
    int calls = 0;
    EXPECT_FALSE(ad.ShowInterstitial([&] { ++calls; }, AdShowParam{"goHome", {}}));
    EXPECT_FALSE(ad.ShowInterstitial([&] { ++calls; }, AdShowParam{std::nullopt, {}}));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(*calls_,
              (std::vector<std::string>{
                  "tracking: event ad_view ad_type=interstitial ad_result=fail ad_source=goHome",
                  "tracking: event ad_view ad_type=interstitial ad_result=fail ad_source="}));
}

TEST(TrackingFilter, PassesNamesHoldingAChosenFragment) {
    struct Case {
        const char* name;
        bool passes;
    };
    const Case cases[] = {
        {"guide_1_drag", true},      {"rate", true},      {"ClassicRevival", true},
        {"download", true},          {"level_up", false}, {"", false},
        {"view_open", false},        {"Rate", false},     {"ClassicClearBlock_1", false},
        {"ClassicGameStart_5", true}};
    for (const Case& c : cases)
        EXPECT_EQ(AdComponent::IsTrackingValidName(c.name), c.passes) << c.name;
}

}  // namespace

namespace ads_glue {

using ZQ::AdEvent;

using Velmora::scripts::DataStruct::AdShowParam;
using Velmora::scripts::FrameworkComponents::AdComponent;

class PlainForm final : public GameFramework::UIFormLogic {};
class AdventureMapForm final : public GameFramework::UIFormLogic,
                               public Velmora::scripts::UI::IAdventureMapForm {};

TEST(AdComponentBanner, NoBannerOverTheAdventureMap) {
    test_support::SceneFixture scene;
    auto& plain = scene.canvasObject.CreateChild("Game").AddComponent<PlainForm>();
    auto& map = scene.canvasObject.CreateChild("Map").AddComponent<AdventureMapForm>();
    EXPECT_TRUE(AdComponent::AllowsBanner(nullptr));
    EXPECT_TRUE(AdComponent::AllowsBanner(&plain));
    EXPECT_FALSE(AdComponent::AllowsBanner(&map));
}

// The orchestrator with one fake provider "b" that has a video and a banner.
class AdComponentWithAds : public ad_test::AdSdkTest {
  protected:
    void SetUp() override {
        Start(
            "ad_provider,options,b=1\nvideo_opts,options,b_v=1\nbanner_opts,options,b_b=1\n"
            "full_opts_extra,options,full_mode=1;cd=45\n");
    }
    AdComponent ad;
};

TEST_F(AdComponentWithAds, RewardedVideoAnswersExactlyOnceOnEveryRoad) {
    struct Road {
        const char* name;
        bool loaded;
        std::vector<AdEvent> events;
        bool started;
        std::vector<bool> results;
    };
    const Road roads[] = {
        {"watched",
         true,
         {AdEvent::rewardvideo_finished, AdEvent::rewardvideo_closed},
         true,
         {true}},
        {"closed early", true, {AdEvent::rewardvideo_closed}, true, {false}},
        {"failed to show", true, {AdEvent::rewardvideo_show_failed}, true, {false}},
        {"no fill", false, {}, false, {false}},
    };
    for (const Road& road : roads) {
        P("b").videoLoaded = road.loaded;
        EXPECT_EQ(ad.IsRewardedVideoReady(), road.loaded) << road.name;
        ad_test::CallbackProbe probe;
        EXPECT_EQ(ad.ShowRewardedVideo(probe.Result(), AdShowParam{}), road.started) << road.name;
        for (AdEvent e : road.events)
            P("b").Raise(e);
        Frame();
        Frame();
        EXPECT_EQ(probe.results, road.results) << road.name;
    }
}

TEST_F(AdComponentWithAds, SecondInterstitialInsideTheCoolDownGoesOnAtOnce) {
    P("b").intiLoaded = true;
    ad_test::CallbackProbe end;
    ASSERT_TRUE(ad.ShowInterstitial(end.Close(), AdShowParam{"ClassicGameEnd", {}}));
    EXPECT_EQ(end.calls, 0);
    P("b").Raise(AdEvent::interstitial_closed);
    Frame();
    EXPECT_EQ(end.calls, 1);
    now += 30;
    ad_test::CallbackProbe replay;
    EXPECT_FALSE(ad.ShowInterstitial(replay.Close(), AdShowParam{"ClassicGameReplay", {}}));
    EXPECT_EQ(replay.calls, 1);
    P("b").Raise(AdEvent::interstitial_closed);
    Frame();
    EXPECT_EQ(replay.calls, 1);
    EXPECT_EQ(end.calls, 1);
}

TEST_F(AdComponentWithAds, SwitchedOffPlacementShowsNothing) {
    ZQ::AdSdk::Reset();
    ZQ::AdConfig::Reset();
    Start("ad_provider,options,b=1\nad_switch,json,{\"ClassicGameEnd\": false}\n");
    P("b").intiLoaded = true;
    ad_test::CallbackProbe probe;
    EXPECT_FALSE(ad.ShowInterstitial(probe.Close(), AdShowParam{"ClassicGameEnd", {}}));
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(P("b").intiShows, 0);
    // Another placement still shows.
    EXPECT_TRUE(ad.ShowInterstitial(probe.Close(), AdShowParam{"goHome", {}}));
    EXPECT_EQ(P("b").intiShows, 1);
}

TEST_F(AdComponentWithAds, BannerHidesWhileTheMapIsOnTopAndReturnsAfter) {
    bool mapOnTop = false;
    Sdk().checkShowBannerCallback = [&mapOnTop] { return !mapOnTop; };
    P("b").bannerLoaded = true;
    P("b").Raise(AdEvent::banner_loaded);
    Frame();
    ASSERT_EQ(P("b").bannerShows, 1);
    // The map opens: it hides the banner, and a banner that loads meanwhile stays hidden.
    mapOnTop = true;
    AdComponent::HideBanner();
    EXPECT_EQ(P("b").bannerHides, 1);
    P("b").Raise(AdEvent::banner_loaded);
    Frame();
    EXPECT_EQ(P("b").bannerShows, 1);
    EXPECT_EQ(Sdk().CurrentBanner(), nullptr);
    // It closes: the banner is back.
    mapOnTop = false;
    AdComponent::ShowBanner();
    EXPECT_EQ(P("b").bannerShows, 2);
}

}  // namespace ads_glue
