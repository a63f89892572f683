/*
 * Checks which provider the SDK picks when several have an ad loaded. Interstitials are drawn at
 * random with priorities as weights, and banners go by highest priority; in both full-screen kinds
 * a priority of 0 rules a provider out. Each test writes option text, marks the fake providers a
 * and b as loaded, fixes the random draw and asks for a choice. Banner choices follow from a
 * raised event handled in the next frame, or from ShowBanner directly.
 */
#include "tests/ad_sdk/ads/AdSdkTestBed.h"

namespace {

using ad_test::AdSdkTest;
using ZQ::AdEvent;

TEST_F(AdSdkTest, InterstitialChoiceIsWeightedByPriority) {
    struct Case {
        const char* opts;
        int r;
        const char* chosen;
    };
    // Cumulative priorities: a takes r below its own, b the rest.
    const Case cases[] = {
        {"a_f=3;b_f=1", 0, "a"}, {"a_f=3;b_f=1", 1, "a"}, {"a_f=3;b_f=1", 2, "a"},
        {"a_f=3;b_f=1", 3, "b"}, {"a_f=1;b_f=1", 0, "a"}, {"a_f=1;b_f=1", 1, "b"},
    };
    for (const Case& c : cases) {
        // Both singletons outlive a case, so without these resets the first case's options and
        // providers would carry over.
        ZQ::AdSdk::Reset();
        ZQ::AdConfig::Reset();
        Start(std::string("full_opts,options,") + c.opts + "\n");
        P("a").intiLoaded = P("b").intiLoaded = true;
        draw = c.r;
        EXPECT_EQ(Sdk().GetShowInterstitialItem(nullptr), &P(c.chosen)) << c.opts << " r=" << c.r;
        // The draw's bound is the sum of both priorities: with 3 and 1 it is 4, so draws 0 to 2
        // fall to a and 3 to b.
        EXPECT_EQ(draws.back(), P("a").priorityInterstitial + P("b").priorityInterstitial);
    }
}

TEST_F(AdSdkTest, InterstitialChoiceSkipsUnloadedExcludedAndPriorityZero) {
    Start("full_opts,options,a_f=0;b_f=1\n");
    P("a").intiLoaded = P("b").intiLoaded = true;
    EXPECT_EQ(Sdk().GetShowInterstitialItem(nullptr), &P("b"));
    const std::vector<std::string> exclude{"b"};
    // With b excluded only a is left, and its priority of 0 keeps it from serving even as a last
    // resort.
    EXPECT_EQ(Sdk().GetShowInterstitialItem(&exclude), nullptr);
    P("b").intiLoaded = false;
    EXPECT_EQ(Sdk().GetShowInterstitialItem(nullptr), nullptr);
    EXPECT_FALSE(Sdk().IsInterstitialReady());
}

TEST_F(AdSdkTest, RewardedProviderOfPriorityZeroIsNeverChosenNorCountedReady) {
    Start("video_opts,options,a_v=0;b_v=5\n");
    P("a").videoLoaded = P("b").videoLoaded = true;
    // Uses the fixture's draw itself as loop variable, covering the full range 0 to 4 of b's
    // weight of 5.
    for (draw = 0; draw < 5; ++draw)
        EXPECT_EQ(Sdk().GetShowRewardVideo(), &P("b")) << "r=" << draw;
    // Only the priority-0 provider loaded: nothing can be chosen, so nothing is ready (the
    // revival would otherwise start a show that never answers).
    P("b").videoLoaded = false;
    EXPECT_EQ(Sdk().GetShowRewardVideo(), nullptr);
    EXPECT_FALSE(Sdk().IsVideoReady());
    EXPECT_EQ(Sdk().GetVideoReadyCount(), 0);
}

TEST_F(AdSdkTest, BannerOfHighestPriorityShowsAndAnEqualOneKeepsTheEarlier) {
    Start("banner_opts,options,a_b=2;b_b=2\n");
    P("b").bannerLoaded = true;
    P("b").Raise(AdEvent::banner_loaded);
    // The raised event is only queued; the banner is chosen when the frame handles it.
    Frame();
    EXPECT_EQ(Sdk().CurrentBanner(), &P("b"));
    P("a").bannerLoaded = true;
    P("a").Raise(AdEvent::banner_loaded);
    Frame();
    // a comes first in order but has no higher priority: b stays.
    EXPECT_EQ(Sdk().CurrentBanner(), &P("b"));
    P("a").priorityBanner = 3;
    // The new priority of 3 takes effect at this fresh choice, and the replaced banner is hidden
    // exactly once.
    Sdk().ShowBanner();
    EXPECT_EQ(Sdk().CurrentBanner(), &P("a"));
    EXPECT_EQ(P("b").bannerHides, 1);
}

TEST_F(AdSdkTest, BannerGateKeepsTheBannerHidden) {
    Start();
    bool allowed = false;
    // Captures the flag by reference, so the gate can be opened later without setting the callback
    // again.
    Sdk().checkShowBannerCallback = [&allowed] { return allowed; };
    P("a").bannerLoaded = true;
    P("a").Raise(AdEvent::banner_loaded);
    Frame();
    EXPECT_EQ(Sdk().CurrentBanner(), nullptr);
    EXPECT_EQ(P("a").bannerShows, 0);
    allowed = true;
    // ShowBanner asks the gate again, and the banner that loaded earlier can now appear without a
    // second loaded event.
    Sdk().ShowBanner();
    EXPECT_EQ(P("a").bannerShows, 1);
    Sdk().HideBanner();
    EXPECT_EQ(P("a").bannerHides, 1);
    EXPECT_FALSE(Sdk().IsShowBanner());
}

}  // namespace
