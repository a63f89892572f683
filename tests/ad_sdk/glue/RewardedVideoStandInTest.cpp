#include "ad_sdk/glue/RewardedVideoStandIn.h"

#include "support/ManualFrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::FrameworkComponents::IRewardedVideoView;
using Velmora::scripts::FrameworkComponents::RewardedVideoStandIn;

struct ViewLog {
    std::vector<int> shown;  // every number the player saw, the first one included
    int hides = 0;
    std::function<void()> closeEarly;
};

class RecordingView final : public IRewardedVideoView {
  public:
    explicit RecordingView(ViewLog& log) : log_(log) {}
    void Show(int secondsLeft, std::function<void()> closeEarly) override {
        log_.shown.push_back(secondsLeft);
        log_.closeEarly = std::move(closeEarly);
    }
    void SetSecondsLeft(int secondsLeft) override { log_.shown.push_back(secondsLeft); }
    void Hide() override { ++log_.hides; }

  private:
    ViewLog& log_;
};

class RewardedVideoStandInTest : public ::testing::Test {
  protected:
    void Make(int seconds) {
        standIn = std::make_unique<RewardedVideoStandIn>([seconds] { return seconds; });
        standIn->SetView(std::make_unique<RecordingView>(log));
    }
    void Show() {
        standIn->Show([this](bool watched) { answers.push_back(watched); });
    }
    // Steps 100 ms frames until the time is covered. The 1e-9 absorbs the rounding of the summed
    // tenths, so 2.9 gives 29 frames and not 30.
    void Pass(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            frames.Step(100ms);
    }

    test_support::ManualFrameLoop frames;
    ViewLog log;
    std::vector<bool> answers;
    std::unique_ptr<RewardedVideoStandIn> standIn;
};

TEST_F(RewardedVideoStandInTest, WatchedToTheEndCountsDownAndAnswersTrueOnce) {
    Make(3);
    ASSERT_TRUE(standIn->IsReady());
    Show();
    EXPECT_FALSE(standIn->IsReady()) << "one video at a time";
    Pass(2.9);
    EXPECT_TRUE(answers.empty());
    // The total is now 3.1 s, one frame past the end, so rounding cannot leave the video
    // unfinished.
    Pass(0.2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(log.shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(log.hides, 1);
    Pass(5);
    log.closeEarly();  // a late close of a finished video
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(standIn->IsReady());
}

TEST_F(RewardedVideoStandInTest, ClosedEarlyAnswersFalseOnceAndTheCountStops) {
    Make(5);
    Show();
    Pass(1.5);
    log.closeEarly();
    log.closeEarly();
    EXPECT_EQ(answers, std::vector<bool>{false});
    Pass(6);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the countdown must not answer too";
    // At 1.5 s only the step from 5 to 4 has passed; the six seconds after the close add no
    // number.
    EXPECT_EQ(log.shown, (std::vector<int>{5, 4}));
    EXPECT_EQ(log.hides, 1);
}

TEST_F(RewardedVideoStandInTest, TurnedOffItIsNeverReadyAndAnswersFalseAtOnce) {
    Make(0);
    EXPECT_FALSE(standIn->IsReady());
    Show();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.shown.empty());
}

TEST_F(RewardedVideoStandInTest, GoingAwayMidVideoNeverCallsBack) {
    Make(2);
    Show();
    Pass(0.5);
    // Gone half a second into a two-second video; the loop then runs past its end, where a
    // leftover countdown would push an answer.
    standIn.reset();
    Pass(3);
    EXPECT_TRUE(answers.empty());
}

}  // namespace
