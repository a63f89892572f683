#include "ad_sdk/attribution/ZQAttribution.h"

#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/MsgDefine.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "engine/core/Log.h"
#include "support/ParamName.h"
#include "tests/ad_sdk/ads/AdSdkTestBed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ZQ::AttributionParams;
using ZQ::ZQAttribution;

struct Sent {
    std::string name;
    AttributionParams params;
    bool operator==(const Sent&) const = default;
};

// An attribution service that keeps what it is asked.
class RecordingService final : public ZQ::IAttributionService {
  public:
    explicit RecordingService(std::vector<Sent>& sent) : sent_(sent) {}
    void Init(std::string_view devKey, std::string_view appId) override {
        initedWith = std::string(devKey) + "|" + std::string(appId);
    }
    void SetDebug(bool) override {}
    void Start() override { started = true; }
    void SendEvent(std::string_view eventName, const AttributionParams& params) override {
        sent_.push_back({std::string(eventName), params});
    }
    std::string initedWith;
    bool started = false;

  private:
    std::vector<Sent>& sent_;
};

class ZQAttributionTest : public ::testing::Test {
  protected:
    ZQAttributionTest() {
        ZQAttribution::Reset();
        ZQ::AdLogicManager::Reset();
        auto service = std::make_unique<RecordingService>(sent);
        recorder = service.get();
        ZQAttribution& attribution = *ZQAttribution::Instance();
        attribution.DevKey = "K3yOfTheAppK3yOfTheApp";
        attribution.SetPlatform({std::move(service), "com.velmora.blocks"});
    }
    ~ZQAttributionTest() override {
        ZQAttribution::Reset();
        ZQ::AdLogicManager::Reset();
    }

    static ZQAttribution& Attribution() { return *ZQAttribution::Instance(); }

    std::vector<Sent> sent;
    RecordingService* recorder = nullptr;
};

TEST_F(ZQAttributionTest, StartsTheServiceWithItsKeyWithoutLoggingTheKey) {
    engine::ScopedLogCapture log;
    Attribution().Init();
    EXPECT_EQ(recorder->initedWith, "K3yOfTheAppK3yOfTheApp|com.velmora.blocks");
    EXPECT_TRUE(recorder->started);
    EXPECT_FALSE(Attribution().isDebug);  // no SDK settings asset
    EXPECT_FALSE(log.Contains("K3yOfTheApp"));
}

TEST_F(ZQAttributionTest, WhatTheServiceSaysAboutTheInstallIsKeptButNeverLogged) {
    Attribution().Init();
    engine::ScopedLogCapture log;
    Attribution().OnConversionDataSuccess(
        {{"media_source", "friend-of-player"}, {"campaign", "winter"}});
    Attribution().OnAppOpenAttribution({{"link", "https://example.test/?player=42"}});
    EXPECT_EQ(Attribution().conversionData().size(), 2u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("friend-of-player"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("player=42"), std::string::npos) << line.text;
    }
}

TEST_F(ZQAttributionTest, APurchaseGoesAsTheServicesPurchaseEvent) {
    Attribution().Init();
    Attribution().SetPurchaseEvent("no_ads", "EUR", "2.99");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(
        sent[0],
        (Sent{"af_purchase",
              {{"af_content_id", "no_ads"}, {"af_currency", "EUR"}, {"af_revenue", "2.99"}}}));
}

TEST_F(ZQAttributionTest, NothingIsSentBeforeTheStart) {
    Attribution().SetEvent("level_up");
    Attribution().OnAdEventCallback("medm", "banner_show");
    EXPECT_TRUE(sent.empty());
}

TEST_F(ZQAttributionTest, HearsTheOrchestratorsAdEventsOnceStartedAndNotAfterItsEnd) {
    ad_test::FakeProvider medm("medm", true);
    const auto broadcast = [&medm] {
        ZQ::Messenger::Broadcast<ZQ::AdBase*, ZQ::AdEvent>(ZQ::MsgDefine::MESSAGE_ADSDK_EVENT,
                                                           &medm, ZQ::AdEvent::banner_show);
    };
    broadcast();
    EXPECT_TRUE(sent.empty());
    Attribution().Init();
    broadcast();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "af_ad_view_mediation");
    ZQAttribution::Reset();
    broadcast();
    EXPECT_EQ(sent.size(), 1u);
}

// A provider's event and the ad-view event it makes, if any.
struct AdEventCase {
    std::string name;
    std::string provider;
    std::string event;
    std::string sentEvent;  // empty: nothing is sent
};

class ZQAttributionAdEvents : public ZQAttributionTest,
                              public ::testing::WithParamInterface<AdEventCase> {};

TEST_P(ZQAttributionAdEvents, OnlyShownAdsOfAKnownNetworkMakeAnAdView) {
    Attribution().Init();
    Attribution().OnAdEventCallback(GetParam().provider, GetParam().event);
    if (GetParam().sentEvent.empty()) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Sent{GetParam().sentEvent, {{"af_adrev_ad_type", GetParam().provider}}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZQAttributionAdEvents,
    ::testing::Values(
        AdEventCase{"MediationBanner", "medm", "banner_show", "af_ad_view_mediation"},
        AdEventCase{"OwnInterstitial", "own", "interstitial_opened", "af_ad_view_own"},
        AdEventCase{"MediationVideo", "medm", "rewardvideo_opened", "af_ad_view_mediation"},
        AdEventCase{"ClickDoesNotCount", "medm", "interstitial_clicked", ""},
        AdEventCase{"UnknownNetwork", "house", "banner_show", ""}),
    [](const auto& info) { return testsupport::ParamName(info.param.name); });

}  // namespace
