#include "ad_sdk/glue/AdComponent.h"

#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "support/ManualFrameLoop.h"
#include "tests/ad_sdk/RecordingBackend.h"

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
