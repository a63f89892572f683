/*
 * Runs the orchestrator with fake providers and with time and chance set by the test. Configure
 * writes the option text to a temporary folder and loads it, then Start initialises the
 * orchestrator, which calls Make for its providers. Make hands over ownership but notes each raw
 * pointer, so that a test can reach the provider through P, set its loaded flags, raise events and
 * read its counters. The orchestrator is a single shared instance and is reset before and after
 * each test.
 */
#pragma once

#include "ad_sdk/ads/AdBase.h"
#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/core/Messenger.h"
#include "support/ScopedTempDir.h"
#include "tests/ad_sdk/ScopedAdConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ad_test {

// A provider whose loads and reports the test makes by hand.
class FakeProvider final : public ZQ::AdBase {
  public:
    FakeProvider(std::string name, bool mediation)
        : name_(std::move(name)), mediation_(mediation) {}

    std::string ToString() const override { return name_; }
    bool IsMediationClass() const override { return mediation_; }
    bool IsInterstitalLoaded() const override { return intiLoaded; }
    bool IsVideoLoaded() const override { return videoLoaded; }
    bool IsBannerLoaded() const override { return bannerLoaded; }
    // A request only counts. Nothing becomes loaded until the test sets the flag, so loads do not
    // complete by themselves.
    void OnRequestInterstitial() override { ++intiRequests; }
    void OnRequestVideo() override { ++videoRequests; }
    void OnRequestBanner() override { ++bannerRequests; }
    void ShowInterstitial() override { ++intiShows; }
    void ShowRewardedVideo() override { ++videoShows; }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    // Reports go through the base class's SafeCallback, the way into the orchestrator; run a Frame
    // before checking the effect.
    void Raise(ZQ::AdEvent event) { SafeCallback(event); }

    bool intiLoaded = false;
    bool videoLoaded = false;
    int intiRequests = 0, videoRequests = 0, bannerRequests = 0;
    int intiShows = 0, videoShows = 0, bannerShows = 0, bannerHides = 0;

  private:
    std::string name_;
    bool mediation_;
};

// Counts how often a caller's result action ran, and with what.
struct CallbackProbe {
    // Close and Result raise the same counter, so an action that runs twice shows up as 2. The
    // returned actions point at this probe, which must outlive them.
    int calls = 0;
    std::vector<bool> results;
    std::function<void()> Close() {
        return [this] { ++calls; };
    }
    std::function<void(bool)> Result() {
        return [this](bool value) {
            ++calls;
            results.push_back(value);
        };
    }
};

// The orchestrator over a configuration of the test's text, with a hand-set clock and a
// scripted random draw, and providers "a" and "b" (or any name) made as FakeProviders.
class AdSdkTest : public ScopedAdConfigTest {
  protected:
    // For interstitials a (3) ranks above b (1); for video and banner the two are equal.
    static constexpr std::string_view kBaseText =
        "key,type,value\n"
        "ad_provider,options,a=1;b=1\n"
        "ad_opts,options,banner_on=1;full_on=1;rewardedvideo_on=1;retry_times=0;mediation=0\n"
        "full_opts_extra,options,video_menu=10;delay=0;times=1;cd=0;full_mode=1\n"
        "app_opts,options,resume_ad=0\n"
        "full_opts,options,a_f=3;b_f=1\n"
        "video_opts,options,a_v=1;b_v=1\n"
        "banner_opts,options,a_b=2;b_b=2\n";

    AdSdkTest() { ZQ::AdSdk::Reset(); }
    // The clock, random and factory actions capture this fixture, so the orchestrator is reset
    // while the fixture's members still exist.
    ~AdSdkTest() override { ZQ::AdSdk::Reset(); }

    // The base text with `lines` after it (a repeated key takes the later value).
    void Configure(std::string_view lines = {}) {
        std::string text(kBaseText);
        text += lines;
        WriteTestFile(temp_.Path() / "Text/default.txt", text);
        ZQ::AdConfig::Sources sources;
        sources.push_back(std::make_unique<ZQ::DefaultConfig>(ZQ::TextResources(temp_.Path())));
        // With one local source the configuration is ready as soon as Init returns, without any
        // frame.
        Config().Init(std::move(sources), ZQ::RemoteMode::Local, ZQ::TextResources(temp_.Path()));
        ASSERT_TRUE(Config().ready());
    }

    // Configures, starts the orchestrator and runs its first frame.
    void Start(std::string_view lines = {}) {
        Configure(lines);
        ZQ::AdSdk& sdk = Sdk();
        sdk.SetClock([this] { return now; });
        // Notes the limit of each draw and keeps the result below it: draw=5 with max=3 gives 2. A
        // limit of 0 or less counts as 1, which avoids dividing by zero.
        sdk.SetRandom([this](int max) {
            draws.push_back(max);
            return draw % (max > 0 ? max : 1);
        });
        sdk.Init(
            nullptr, [this](const std::string& name) { return Make(name); }, true);
        Frame();
    }

    std::unique_ptr<ZQ::AdBase> Make(const std::string& name) {
        // A null result tells the orchestrator that the name has no provider.
        if (unknown.count(name) != 0) return nullptr;
        auto provider = std::make_unique<FakeProvider>(name, mediation.count(name) != 0);
        // This pointer does not own the provider and is good only while the orchestrator keeps it.
        // Making the same name again replaces the entry.
        made[name] = provider.get();
        return provider;
    }

    static ZQ::AdSdk& Sdk() { return *ZQ::AdSdk::Instance(); }
    static void Frame(double seconds = 1.0 / 60) { Sdk().Update(seconds); }
    // A name that was not made throws std::out_of_range from at, which fails the test.
    FakeProvider& P(const std::string& name) { return *made.at(name); }

    // Frame does not move this clock; a test that needs later time changes it itself.
    double now = 1000;
    int draw = 0;
    std::vector<int> draws;
    std::map<std::string, FakeProvider*> made;
    std::set<std::string> mediation;
    std::set<std::string> unknown;
    testsupport::ScopedTempDir temp_{"adsdk"};
};

}  // namespace ad_test
