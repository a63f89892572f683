/*
 * Tests how provider events reach callers. Raise puts an event in a queue, possibly from another
 * thread, and the next frame turns it into a result callback or a broadcast on the message bus.
 * The first tests follow a rewarded video from show to answer, and the rest fix the queue's order
 * and the timing of delayed work. A test therefore has to run a frame between raising an event and
 * checking its effect.
 */
#include "tests/ad_sdk/ads/AdSdkTestBed.h"

#include "ad_sdk/core/MsgDefine.h"

#include <thread>

namespace {

using ad_test::AdSdkTest;
using ad_test::CallbackProbe;
using ZQ::AdEvent;

TEST_F(AdSdkTest, RewardedVideoResultFollowsItsEvents) {
    struct Case {
        const char* name;
        std::vector<AdEvent> events;
        // A list, so that a second answer or a missing one fails as plainly as a wrong value.
        std::vector<bool> results;
    };
    const Case cases[] = {
        {"finished then closed",
         {AdEvent::rewardvideo_finished, AdEvent::rewardvideo_closed},
         {true}},
        {"closed early", {AdEvent::rewardvideo_closed}, {false}},
        {"show failed", {AdEvent::rewardvideo_show_failed}, {false}},
        {"failed then closed",
         {AdEvent::rewardvideo_show_failed, AdEvent::rewardvideo_closed},
         {false}},
        {"opened only", {AdEvent::rewardvideo_opened}, {}},
    };
    for (const Case& c : cases) {
        ZQ::AdSdk::Reset();
        ZQ::AdConfig::Reset();
        Start();
        P("b").videoLoaded = true;
        CallbackProbe probe;
        Sdk().ShowRewardedVideo(probe.Result());
        ASSERT_EQ(P("b").videoShows, 1) << c.name;
        // All events are queued before the one frame, so their order decides: finished followed by
        // closed gives true, and a close after a failure adds no second answer.
        for (AdEvent e : c.events)
            P("b").Raise(e);
        Frame();
        EXPECT_EQ(probe.results, c.results) << c.name;
        // Resume ads stay blocked until the video is answered, which is why "opened only" still
        // blocks them.
        EXPECT_EQ(Sdk().CanShowResumeAd(), !c.results.empty()) << c.name;
    }
}

TEST_F(AdSdkTest, VideoWithoutACallerBroadcastsItsCompletion) {
    Start();
    int completions = 0;
    ZQ::Messenger::AddListener<>(ZQ::MsgDefine::MESSAGE_REWARDED_VIDEO_COMPLETE,
                                 [&completions] { ++completions; });
    P("b").videoLoaded = true;
    // With no callback given, the result goes out on the bus; finished and closed together must
    // count as one completion.
    Sdk().ShowRewardedVideo();
    P("b").Raise(AdEvent::rewardvideo_finished);
    P("b").Raise(AdEvent::rewardvideo_closed);
    Frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(AdSdkTest, WorkerThreadEventsArriveTheNextFrameInOrder) {
    Start();
    std::vector<std::pair<std::string, AdEvent>> fired;
    // These types must match the broadcaster's exactly, since the bus throws when signatures
    // differ.
    ZQ::Messenger::AddListener<ZQ::AdBase*, AdEvent>(
        ZQ::MsgDefine::MESSAGE_ADSDK_EVENT,
        [&fired](ZQ::AdBase* ad, AdEvent e) { fired.emplace_back(ad->ToString(), e); });
    std::thread network([this] {
        P("a").Raise(AdEvent::interstitial_loaded);
        P("b").Raise(AdEvent::rewardvideo_loaded);
    });
    // Joined before the check, so an empty list means that the events wait for a frame and not
    // that the thread was slow.
    network.join();
    EXPECT_TRUE(fired.empty());
    Frame();
    const std::vector<std::pair<std::string, AdEvent>> expected{{"a", AdEvent::interstitial_loaded},
                                                                {"b", AdEvent::rewardvideo_loaded}};
    EXPECT_EQ(fired, expected);
}

TEST_F(AdSdkTest, WorkQueuedWhileTheQueueRunsWaitsAFrame) {
    Start();
    std::vector<int> order;
    ZQ::AdSdk::ExecuteInUpdate([&order] {
        order.push_back(1);
        // Queued while the queue is being run, so it goes to the next frame: the first frame gives
        // 1, 2 and the second adds 3. Work that queues itself again thus cannot hold up a frame
        // for ever.
        ZQ::AdSdk::ExecuteInUpdate([&order] { order.push_back(3); });
    });
    ZQ::AdSdk::ExecuteInUpdate([&order] { order.push_back(2); });
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(AdSdkTest, DelayedCallbacksRunOnALaterFrame) {
    Start();
    int ran = 0;
    // Even a delay of 0 does not run the callback inside this call, so callers can finish their
    // own work first.
    Sdk().DelayCallback(0, [&ran] { ++ran; });
    EXPECT_EQ(ran, 0);
    Frame();
    EXPECT_EQ(ran, 1);
    Sdk().DelayCallback(1.0, [&ran] { ++ran; });
    Frame(0.5);
    EXPECT_EQ(ran, 1);
    // The two half-second frames add up to exactly 1.0, and reaching the delay is enough to run
    // the callback.
    Frame(0.5);
    EXPECT_EQ(ran, 2);
}

}  // namespace
