/*
 * Runs the real house provider under the orchestrator in mediation mode, with a hand-run network
 * thread and a recording screen in place of the real ones. Jobs the provider posts wait until
 * NetworkThenFrame runs them on another thread, and the frame after that handles their reports.
 * Start-up therefore takes two rounds: the first brings the started report and the request pass,
 * the second the loaded ads. Tests then show ads, end them through the screen and compare the
 * events broadcast with the results given to the caller. The final test checks the option parsing
 * alone.
 */
#include "ad_sdk/ads/HouseAdProvider.h"

#include "ad_sdk/core/MsgDefine.h"
#include "tests/ad_sdk/ads/AdSdkTestBed.h"
#include "tests/ad_sdk/ads/HouseAdFakes.h"
#include "support/SceneFixture.h"

#include <fmt/format.h>

namespace {

using ad_test::CallbackProbe;
using ad_test::ManualNetworkThread;
using ad_test::RecordingScreen;
using ZQ::AdEvent;

// The orchestrator in mediation mode over one house network whose thread and screen the
// test holds.
class HouseAdTest : public ad_test::AdSdkTest {
  protected:
    // The extra lines come last, so they win over the ones above them. The later line replaces the
    // key's value, which is why callers that change one switch of ad_opts write out all the others
    // too.
    void StartHouse(std::string_view houseOpts = "fill=100;fail=0",
                    std::string_view extra = {}) {
        Configure(fmt::format(
            "ad_opts,options,banner_on=1;full_on=1;rewardedvideo_on=1;mediation=1;"
            "retry_times=0;retry_interval=0\n"
            "adm_provider,options,medm=1\n"
            "medm_ids,options,medm_b=hb;medm_f=hf;medm_v=hv;app_key=secret\n"
            "full_opts,options,medm_f=10\nvideo_opts,options,medm_v=10\n"
            "banner_opts,options,medm_b=10\n"
            "house_opts,options,start_ms=300;load_ms=800;{0}\n{1}",
            houseOpts, extra));
        // Added before Init so that start-up events are recorded as well.
        ZQ::Messenger::AddListener<ZQ::AdBase*, AdEvent>(
            ZQ::MsgDefine::MESSAGE_ADSDK_EVENT,
            [this](ZQ::AdBase*, AdEvent e) { events.push_back(e); });
        Sdk().SetRandom([](int) { return 0; });
        Sdk().Init(
            &scene.canvasObject,
            [this](const std::string& name) -> std::unique_ptr<ZQ::AdBase> {
                // The house network is the one provider this factory knows.
                if (name != ZQ::HouseAdProvider::Name) return nullptr;
                ZQ::HouseAdProvider::Services services;
                // The provider calls these makers when it needs the object and then owns it; the
                // fixture keeps plain pointers. They stay null until the maker runs, and a test
                // can use that to see whether a screen was ever asked for.
                services.makeThread = [this] {
                    auto thread = std::make_unique<ManualNetworkThread>();
                    network = thread.get();
                    return thread;
                };
                services.makeScreen = [this](engine::GameObject&) {
                    auto made = std::make_unique<RecordingScreen>();
                    screen = made.get();
                    return made;
                };
                // roll stays 0 in these tests, so the outcome of a load depends on fill and fail
                // alone.
                services.random = [this](int max) { return roll % max; };
                auto provider = std::make_unique<ZQ::HouseAdProvider>(std::move(services));
                house = provider.get();
                return provider;
            },
            true);
        Frame();
    }

    // The network's work so far, then the frame that handles its reports.
    void NetworkThenFrame() {
        // RunPosted joins its worker, so all reports are in before the frame starts. Jobs that the
        // frame posts wait for the next call.
        network->RunPosted();
        Frame();
    }

    // Started and loaded: the start-up notice, the request pass, the loads.
    void StartLoaded(std::string_view houseOpts = "fill=100;fail=0") {
        // The first round runs the start job, whose report sets off the requests; the second runs
        // the loads those requests posted. One round would leave everything unloaded.
        StartHouse(houseOpts);
        NetworkThenFrame();
        NetworkThenFrame();
    }

    test_support::SceneFixture scene;
    int roll = 0;
    std::vector<AdEvent> events;
    ZQ::HouseAdProvider* house = nullptr;
    ManualNetworkThread* network = nullptr;
    RecordingScreen* screen = nullptr;
};

TEST_F(HouseAdTest, StartsAndLoadsOnItsThreadWithItsDelays) {
    StartHouse();
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->IsMediationClass());
    // Only the start job has been posted so far, with start_ms as its delay; no load is asked for
    // before it reports.
    EXPECT_EQ(network->delays, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(300)});
    EXPECT_FALSE(Sdk().isRequestAd());
    NetworkThenFrame();
    EXPECT_TRUE(Sdk().isRequestAd());
    // One load each for interstitial, video and banner, posted but not yet run, so nothing is
    // loaded at this point.
    EXPECT_EQ(network->Waiting(), 3u);
    EXPECT_FALSE(house->IsInterstitalLoaded());
    NetworkThenFrame();
    EXPECT_TRUE(house->IsInterstitalLoaded());
    EXPECT_TRUE(house->IsVideoLoaded());
    EXPECT_TRUE(house->IsBannerLoaded());
    // The list of delays is not emptied when jobs run, so its last entry belongs to the newest
    // load.
    EXPECT_EQ(network->delays.back(), std::chrono::milliseconds(800));
    EXPECT_TRUE(Sdk().IsVideoReady());
    EXPECT_TRUE(Sdk().IsInterstitialReady());
}

TEST_F(HouseAdTest, LoadsThatDoNotFillAreFailuresRetriedOnlyWhileAllowed) {
    // The second case has fill=100 and fail=100 together: a failure wins over a fill, and the load
    // still counts as failed.
    struct Case {
        const char* name;
        const char* opts;
        const char* retry;  // "ad_opts" retry options
        std::size_t retriesAfterInterval;
    };
    const Case cases[] = {
        {"no fill, no retries", "fill=0;fail=0", "retry_times=0;retry_interval=2", 0},
        {"failure, no retries", "fill=100;fail=100", "retry_times=0;retry_interval=2", 0},
        // The banner is not retried; interstitial and video are.
        {"no fill, retries allowed", "fill=0;fail=0", "retry_times=2;retry_interval=2", 2},
    };
    for (const Case& c : cases) {
        // Resetting the messenger drops the listener of the case before. Otherwise each event
        // would be recorded twice and the count of exactly one failure would not hold.
        ZQ::AdSdk::Reset();
        ZQ::AdConfig::Reset();
        ZQ::Messenger::Reset();
        events.clear();
        StartHouse(c.opts, fmt::format("ad_opts,options,banner_on=1;full_on=1;rewardedvideo_on=1;"
                                       "mediation=1;{0}\n",
                                       c.retry));
        NetworkThenFrame();
        NetworkThenFrame();
        EXPECT_FALSE(house->IsInterstitalLoaded()) << c.name;
        EXPECT_FALSE(Sdk().IsVideoReady()) << c.name;
        EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::interstitial_failed), 1)
            << c.name;
        // Three seconds of frames pass the two-second retry interval. The network is not run
        // meanwhile, so a retry stays in the queue, where it can be counted.
        for (int i = 0; i < 3 * 60; ++i)
            Frame();
        EXPECT_EQ(network->Waiting(), c.retriesAfterInterval) << c.name;
    }
}

TEST_F(HouseAdTest, VideoWatchedToTheEndFinishesThenClosesTheFrameAfter) {
    StartLoaded();
    CallbackProbe probe;
    Sdk().ShowRewardedVideo(probe.Result());
    ASSERT_TRUE(screen->showing);
    EXPECT_EQ(screen->shownKind, ZQ::HouseAdKind::RewardedVideo);
    // The options give no duration, so the default of 5 seconds applies.
    EXPECT_EQ(screen->shownSeconds, 5.0);
    Frame();
    // Drops the events of loading and showing, so that the comparison below starts at the end of
    // the ad.
    events.clear();
    screen->End(true);
    // The first frame after the end delivers nothing yet; the finish, the close and the new
    // request arrive in the two frames that follow.
    Frame();
    EXPECT_TRUE(events.empty());
    Frame();
    Frame();
    // The banner shows again after the finish (banner_show), as after every full-screen ad.
    std::erase(events, AdEvent::banner_show);
    EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::rewardvideo_finished,
                                            AdEvent::rewardvideo_closed,
                                            AdEvent::rewardvideo_request}));
    // Finish and close both arrive, yet the caller's action runs only once, with true.
    EXPECT_EQ(probe.results, std::vector<bool>{true});
}

TEST_F(HouseAdTest, VideoClosedEarlyOnlyCloses) {
    StartLoaded();
    CallbackProbe probe;
    Sdk().ShowRewardedVideo(probe.Result());
    Frame();
    events.clear();
    // Escape, through the screens' back key.
    EXPECT_TRUE(Sdk().OnBackKey());
    // The first press closed the ad, so the second finds nothing to close and is not taken.
    EXPECT_FALSE(Sdk().OnBackKey());
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::rewardvideo_finished), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::rewardvideo_closed), 1);
    // A close without a finish still answers the caller, with false, so the caller is not left
    // waiting.
    EXPECT_EQ(probe.results, std::vector<bool>{false});
}

TEST_F(HouseAdTest, InterstitialClosesIntoItsCallerAndReloads) {
    StartLoaded();
    CallbackProbe probe;
    ASSERT_TRUE(Sdk().ShowInterstitial(nullptr, probe.Close()));
    EXPECT_TRUE(screen->showing);
    // Showing uses the ad up at once: it no longer counts as loaded while it is still on the
    // screen.
    EXPECT_FALSE(house->IsInterstitalLoaded());
    Frame();
    EXPECT_EQ(probe.calls, 0);
    screen->End(true);
    // The close needs frames to reach the caller, just as with a video; the action does not run
    // inside End.
    Frame();
    Frame();
    EXPECT_EQ(probe.calls, 1);
    // A new load is on its way.
    EXPECT_EQ(network->Waiting(), 1u);
    NetworkThenFrame();
    EXPECT_TRUE(house->IsInterstitalLoaded());
}

TEST_F(HouseAdTest, ShowWithoutALoadedAdFailsIntoItsCaller) {
    StartLoaded("fill=0;fail=0");
    // These go to the provider itself, so its own check for a loaded ad is what is tested.
    house->ShowInterstitial();
    house->ShowRewardedVideo();
    Frame();
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::interstitial_show_failed), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), AdEvent::rewardvideo_show_failed), 1);
    // No screen was made at all: a refused show does not need one, and no banner was filled
    // either.
    EXPECT_EQ(screen, nullptr);
}

TEST_F(HouseAdTest, EmptyUnitIdLoadsNothingAndReportsNothing) {
    StartHouse("fill=100;fail=0", "medm_ids,options,medm_b=;medm_f=;medm_v=\n");
    NetworkThenFrame();
    // The request pass did run, so the empty queue below comes from the empty ids and not from a
    // start that failed.
    EXPECT_TRUE(Sdk().isRequestAd());
    EXPECT_EQ(network->Waiting(), 0u);
    for (AdEvent e : events)
        EXPECT_NE(e, AdEvent::interstitial_loaded);
}

TEST_F(HouseAdTest, LoadedBannerShowsAtTheBottomByItself) {
    StartLoaded();
    EXPECT_TRUE(screen->bannerShown);
    // Nobody asked for the banner; its load alone made it the current one.
    EXPECT_EQ(Sdk().CurrentBanner(), house);
    EXPECT_EQ(house->bannerPosition, ZQ::AdBannerPosition::Bottom);
    Sdk().HideBanner();
    EXPECT_FALSE(screen->bannerShown);
}

TEST(HouseAdSettings, ReadsItsOptionsAndClampsThem) {
    struct Case {
        const char* text;
        int startMs, loadMs, fill, fail;
        double seconds;
    };
    // Numbers out of range move to the nearest limit: load_ms=-5 gives 0, fill=250 gives 100,
    // fail=-1 gives 0, and durations of 0 and 999 give 1 and 60 seconds. Text that is no number,
    // such as load_ms=abc, gives the default as if the option were missing.
    const Case cases[] = {
        {"", 300, 800, 100, 0, 5},
        {"start_ms=0;load_ms=50;fill=40;fail=10;duration=3", 0, 50, 40, 10, 3},
        {"load_ms=-5;fill=250;fail=-1;duration=0", 300, 0, 100, 0, 1},
        {"load_ms=abc;fill=x;duration=999", 300, 800, 100, 0, 60},
    };
    for (const Case& c : cases) {
        const ZQ::HouseAdSettings s = ZQ::HouseAdSettings::Parse(ZQ::OptionsMap::Parse(c.text));
        EXPECT_EQ(s.startDelay.count(), c.startMs) << c.text;
        EXPECT_EQ(s.loadDelay.count(), c.loadMs) << c.text;
        EXPECT_EQ(s.fillPercent, c.fill) << c.text;
        EXPECT_EQ(s.failPercent, c.fail) << c.text;
        EXPECT_EQ(s.showSeconds, c.seconds) << c.text;
    }
}

}  // namespace
