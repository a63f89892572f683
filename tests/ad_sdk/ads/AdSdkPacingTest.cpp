/*
 * Tests when full-screen ads may start and that the caller's action is neither lost nor run twice.
 * ShowSmartInterstitial applies a cool-down or an every-nth rule before it shows, ShowInterstitial
 * may wait out a random delay, and returning to the application can bring up a resume ad. Time and
 * random numbers come from the fixture's now and draw, so limits are hit exactly. Shows end
 * through events raised on the fake provider and handled in the next frame.
 */
#include "tests/ad_sdk/ads/AdSdkTestBed.h"

#include "ad_sdk/core/MsgDefine.h"

#include <fmt/format.h>

namespace {

using ad_test::AdSdkTest;
using ad_test::CallbackProbe;
using ZQ::AdEvent;

// One second request after a finished first show: rows with full_mode=1 depend on secondsSinceLast
// and cd, and those with full_mode=0 on times.
struct PacingCase {
    const char* name;
    const char* extra;  // "full_opts_extra" options
    double secondsSinceLast;
    int times;
    bool shows;
};

// AdSdkTest is already a fixture, so only the parameter interface is added; TestWithParam would
// bring in a second test base.
class AdSdkPacing : public AdSdkTest, public ::testing::WithParamInterface<PacingCase> {};

// The gate runs before anything is chosen or stored: a refused request leaves the pending
// show and its action alone.
TEST_P(AdSdkPacing, GateDecidesBeforeTheShow) {
    const PacingCase& c = GetParam();
    Start(fmt::format("full_opts_extra,options,{0}\n", c.extra));
    P("a").intiLoaded = true;
    // A first interstitial that ends, so the cool-down counts from its show.
    CallbackProbe first;
    // ShowInterstitial does not apply the pacing rule, so the first show starts even in the row
    // that never lets a smart one through.
    const bool firstShown = Sdk().ShowInterstitial(nullptr, first.Close());
    ASSERT_TRUE(firstShown);
    // The first show has to end here: while it was pending the second request would be refused for
    // that reason alone.
    P("a").Raise(AdEvent::interstitial_closed);
    Frame();
    ASSERT_EQ(first.calls, 1);

    now += c.secondsSinceLast;
    CallbackProbe second;
    EXPECT_EQ(Sdk().ShowSmartInterstitial(c.times, nullptr, second.Close()), c.shows);
    EXPECT_EQ(Sdk().IsInterstitialPending(), c.shows);
    // In the refused rows this close finds no pending show, and it must not run the first action
    // again.
    P("a").Raise(AdEvent::interstitial_closed);
    Frame();
    // The action runs only for a show that started; a refused caller is answered by its door.
    EXPECT_EQ(second.calls, c.shows ? 1 : 0);
    EXPECT_EQ(first.calls, 1);
}

// With cd=60, 30 seconds are too few and exactly 60 suffice. With times=3, counts 0 and 6 are
// multiples and show, while 2 is not; an interval of 0 refuses even count 0.
INSTANTIATE_TEST_SUITE_P(
    FullMode, AdSdkPacing,
    ::testing::Values(PacingCase{"CoolDownNotOver", "full_mode=1;cd=60", 30, 0, false},
                      PacingCase{"CoolDownOver", "full_mode=1;cd=60", 60, 0, true},
                      PacingCase{"NoCoolDown", "full_mode=1;cd=0", 0, 0, true},
                      PacingCase{"IntervalThreeTimesZero", "full_mode=0;times=3", 0, 0, true},
                      PacingCase{"IntervalThreeTimesTwo", "full_mode=0;times=3", 0, 2, false},
                      PacingCase{"IntervalThreeTimesSix", "full_mode=0;times=3", 0, 6, true},
                      PacingCase{"IntervalZeroNeverShows", "full_mode=0;times=0", 0, 0, false}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

TEST_F(AdSdkTest, FirstInterstitialIsNotHeldBackByTheCoolDown) {
    Start("full_opts_extra,options,full_mode=1;cd=45\n");
    P("a").intiLoaded = true;
    // No show has taken place yet, so there is nothing for the 45 seconds to count from.
    EXPECT_TRUE(Sdk().ShowSmartInterstitial(0, nullptr, {}));
    EXPECT_EQ(P("a").intiShows, 1);
}

TEST_F(AdSdkTest, ShowDelayOfOneAlwaysDrawsZero) {
    Start("full_opts_extra,options,full_mode=1;cd=0;delay=1\n");
    P("a").intiLoaded = true;
    EXPECT_TRUE(Sdk().ShowInterstitial(nullptr, {}));
    // The bound of 1 leaves 0 as the only possible draw, so the show starts within the call and no
    // frame is needed.
    EXPECT_EQ(draws.back(), 1);
    EXPECT_EQ(P("a").intiShows, 1);
}

TEST_F(AdSdkTest, ResumeAdNeedsTheFullAbsence) {
    struct Case {
        double minutesAway;
        int shows;
    };
    // The two cases straddle the limit: 9 minutes bring nothing and exactly 10 are enough.
    for (const Case c : {Case{9, 0}, Case{10, 1}}) {
        ZQ::AdSdk::Reset();
        ZQ::AdConfig::Reset();
        Start("app_opts,options,resume_ad=1\n");
        P("a").intiLoaded = true;
        Sdk().OnApplicationPause(true);
        // The clock counts seconds, hence the factor of 60.
        now += c.minutesAway * 60;
        Sdk().OnApplicationPause(false);
        EXPECT_EQ(P("a").intiShows, c.shows) << c.minutesAway << " minutes";
    }
}

TEST_F(AdSdkTest, ResumeAdWaitsWhileAShowIsOn) {
    Start("app_opts,options,resume_ad=2\n");
    P("b").videoLoaded = true;
    CallbackProbe video;
    Sdk().ShowRewardedVideo(video.Result());
    ASSERT_FALSE(Sdk().CanShowResumeAd());
    Sdk().OnApplicationPause(true);
    // An hour is far beyond the ten minutes needed, so only the running video can be what holds
    // the resume ad back.
    now += 3600;
    Sdk().OnApplicationPause(false);
    // Still the one show the caller asked for; coming back has not started another.
    EXPECT_EQ(P("b").videoShows, 1);
    P("b").Raise(AdEvent::rewardvideo_closed);
    Frame();
    EXPECT_TRUE(Sdk().CanShowResumeAd());
}

// Every caller's action runs exactly once, whichever way the show goes.
TEST_F(AdSdkTest, InterstitialActionRunsExactlyOnceOnEveryRoad) {
    struct Road {
        const char* name;
        // Receives the provider as an argument because the SDK is rebuilt for each road, which
        // would leave a captured one outdated.
        std::function<void(ad_test::FakeProvider&)> end;
    };
    const Road roads[] = {
        {"closed", [](ad_test::FakeProvider& p) { p.Raise(AdEvent::interstitial_closed); }},
        {"show failed",
         [](ad_test::FakeProvider& p) { p.Raise(AdEvent::interstitial_show_failed); }},
        {"failed then closed",
         [](ad_test::FakeProvider& p) {
             p.Raise(AdEvent::interstitial_show_failed);
             p.Raise(AdEvent::interstitial_closed);
         }},
    };
    for (const Road& road : roads) {
        ZQ::AdSdk::Reset();
        ZQ::AdConfig::Reset();
        Start();
        P("a").intiLoaded = true;
        CallbackProbe probe;
        ASSERT_TRUE(Sdk().ShowInterstitial(nullptr, probe.Close()));
        // Starting the show must not run the action; that waits for the show to end.
        EXPECT_EQ(probe.calls, 0) << road.name;
        road.end(P("a"));
        Frame();
        // A second frame gives a late duplicate the chance to appear before the count is checked.
        Frame();
        EXPECT_EQ(probe.calls, 1) << road.name;
    }
}

TEST_F(AdSdkTest, SecondInterstitialDuringTheFirstsDelayDoesNotTakeItsAction) {
    Start("full_opts_extra,options,full_mode=1;cd=0;delay=5\n");
    P("a").intiLoaded = true;
    // Fixes the delay drawn below the bound of 5, so the first show is still waiting when the
    // second request comes.
    draw = 3;
    CallbackProbe first;
    CallbackProbe second;
    ASSERT_TRUE(Sdk().ShowInterstitial(nullptr, first.Close()));
    // Refused while the first waits: its caller goes on by itself, the first keeps its action.
    EXPECT_FALSE(Sdk().ShowInterstitial(nullptr, second.Close()));
    // 240 frames outlast the delay drawn as 3, so the first show has started before it is closed.
    for (int i = 0; i < 4 * 60; ++i)
        Frame();
    EXPECT_EQ(P("a").intiShows, 1);
    P("a").Raise(AdEvent::interstitial_closed);
    Frame();
    EXPECT_EQ(first.calls, 1);
    // The refused request left no action behind, so the close answers only the first caller.
    EXPECT_EQ(second.calls, 0);
}

TEST_F(AdSdkTest, NoFillIsToldAfterTheRequestPassAndStoresNothing) {
    Start();
    std::vector<ZQ::AdSdkError> errors;
    // Registered before the requests, because both errors are expected without a frame in between.
    ZQ::Messenger::AddListener<ZQ::AdSdkError>(
        ZQ::MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
        [&errors](ZQ::AdSdkError e) { errors.push_back(e); });
    CallbackProbe inti;
    // No provider has anything loaded, so the request returns false, and its error is broadcast as
    // well.
    EXPECT_FALSE(Sdk().ShowInterstitial(nullptr, inti.Close()));
    EXPECT_FALSE(Sdk().IsInterstitialPending());
    CallbackProbe video;
    Sdk().ShowRewardedVideo(video.Result());
    // The video's caller is answered at once: a waiting revival must not hang.
    EXPECT_EQ(video.results, std::vector<bool>{false});
    EXPECT_EQ(errors, (std::vector<ZQ::AdSdkError>{ZQ::AdSdkError::interstitial_show_nofill,
                                                   ZQ::AdSdkError::rewardvideo_show_nofill}));
    // A stray close after the failed request must find no stored action to run.
    P("a").Raise(AdEvent::interstitial_closed);
    Frame();
    EXPECT_EQ(inti.calls, 0);
}

}  // namespace
