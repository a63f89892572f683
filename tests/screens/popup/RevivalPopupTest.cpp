/*
 * Drives the revival popup through the form harness in 50 ms frames and checks that an opening
 * gives a single answer, whichever of the countdown, the video or the toast ends it. The fixture
 * registers the form with callbacks that record into its own members; a test opens the popup,
 * passes time or presses the button, then reads those records. The video and toast answers are
 * held as functions, so a test decides when, and how often, they arrive.
 */
#include "screens/popup/UIGameRevival.h"

#include "app_shell/ui/FormHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "support/ParamName.h"
#include "support/RecordingSound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::UI::CountDownTimer;
using Velmora::scripts::UI::UIGameRevival;
using Velmora::scripts::UI::UIGameRevivalFormData;

// A step carries the time left and its share of the whole: 0.5 s off 2.0 s reports 1.5 and 0.75.
// The update during the pause takes nothing, so the next one reports 0.5 and 0.25. The one after
// that reaches zero and calls the finish callback without a step, and the last does nothing, which
// leaves two steps and one finish.
TEST(CountDownTimer, ReportsTimeAndShareThenFinishesOnceAtZero) {
    std::vector<std::pair<float, float>> steps;
    int finished = 0;
    CountDownTimer timer(
        2.0F, [&](float current, float ratio) { steps.emplace_back(current, ratio); },
        [&] { ++finished; });
    timer.Update(0.5F);
    timer.Pause();
    timer.Update(0.5F);
    timer.Resume();
    timer.Update(1.0F);
    timer.Update(1.0F);
    timer.Update(1.0F);
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_FLOAT_EQ(steps[0].second, 0.75F);
    EXPECT_FLOAT_EQ(steps[1].first, 0.5F);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(timer.Current(), 0.0F);
}

// The popup over the framework's forms, with a scripted video and toast in place of the
// game's services. Every frame passes 50 ms of game time.
class RevivalPopupTest : public ::testing::Test {
  protected:
    RevivalPopupTest() {
        UIGameRevival::RegisterForm(
            harness.ui,
            {.isVideoReady = [this] { return videoReady; },
             .showVideo = [this](std::function<void(bool)> answer) { video = std::move(answer); },
             .showToast =
                 [this](std::string text, float seconds, std::function<void()> done) {
                     toasts.push_back(text + "/" + std::to_string(seconds));
                     toastDone = std::move(done);
                 },
             .sound = &sound,
             .stopSound = [this](int id) { stopped.push_back(id); }});
    }
    // Closed while the records the popup writes into still exist.
    ~RevivalPopupTest() override { harness.ui.CloseAllLoadedUIForms(); }

    UIGameRevival& Open() {
        auto data = std::make_shared<UIGameRevivalFormData>();
        data->ConfirmRevivalCallback = [this](bool revival) { answers.push_back(revival); };
        const int id =
            harness.ui.OpenUIForm(UIGameRevival::AssetName, "Default", 0, false,
                                  GameFramework::UserData(REDivu::GFExtend::UGuiFormDataPtr(data)));
        auto* popup = dynamic_cast<UIGameRevival*>(harness.ui.GetUIForm(id));
        // The form may not be there as soon as it is asked for. The frame runs only in that case,
        // because it would take 50 ms off a countdown that has already begun.
        if (!popup) {
            Frame();
            popup = dynamic_cast<UIGameRevival*>(harness.ui.GetUIForm(id));
        }
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    void Frame() {
        harness.fixture.frames.Step(50ms);
        harness.bus.Update();
        harness.ui.Update(0.05, 0.05);
    }
    void Pass(double seconds) {
        // The margin absorbs rounding in the repeated additions of 0.05, so that Pass(1.0) is 20
        // frames and not 21 when the sum lands just under 1.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            Frame();
    }
    std::string Shown(UIGameRevival& popup) const {
        return popup.GetGameObject()
            .FindChild("Panel/Ring/CountDown")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    float Fill(UIGameRevival& popup) const {
        return popup.GetGameObject()
            .FindChild("Panel/Ring/Fill")
            ->GetComponent<engine::Image>()
            ->FillAmount();
    }
    engine::Button& Button(UIGameRevival& popup) const {
        return *popup.GetGameObject().FindChild("Panel/BtnRevival")->GetComponent<engine::Button>();
    }
    void Press(UIGameRevival& popup) {
        // The press goes through the event system at the button's position, so it takes the input
        // path instead of calling the popup's handler.
        const engine::Vector2 at = Button(popup).Transform().Position().XY();
        input.Dispatch(engine::InputEvent::Down(at));
        input.Dispatch(engine::InputEvent::Up(at));
    }
    bool Open_() { return harness.ui.HasUIForm(UIGameRevival::AssetName); }

    // Comes first because tweens and input are built on its frame loop and scene; members are
    // built in this order and destroyed in reverse.
    forms_test::FormHarness harness;
    engine::tween::TweenManager tweens{harness.fixture.frames.loop};
    engine::EventSystem input{harness.fixture.scene};
    test_support::RecordingSound sound;
    std::vector<bool> answers;
    std::vector<std::string> toasts;
    std::vector<int> stopped;
    bool videoReady = true;
    std::function<void(bool)> video;
    std::function<void()> toastDone;
};

TEST_F(RevivalPopupTest, CountsFiveToZeroWithTheTickAndAnswersNoASecondLater) {
    UIGameRevival& popup = Open();
    EXPECT_EQ(Shown(popup), "5");
    EXPECT_EQ(sound.Count(SoundType::CountDown), 1);
    std::vector<std::string> seen{Shown(popup)};
    for (int i = 0; i < 200 && answers.empty(); ++i) {
        Frame();
        if (Shown(popup) != seen.back()) seen.push_back(Shown(popup));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(Fill(popup), 0.0F);
    Pass(1.0);
    EXPECT_FALSE(Open_());
    EXPECT_EQ(stopped, std::vector<int>{1}) << "the tick stops when the popup goes";
}

TEST_F(RevivalPopupTest, NoAnswerBeforeSixSeconds) {
    Open();
    // Five seconds of count and one more at zero make six: 118 frames bring the clock to 5.9 s,
    // four more to 6.1 s.
    Pass(5.9);
    EXPECT_TRUE(answers.empty());
    Pass(0.2);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(RevivalPopupTest, PressFreezesTheCountStopsTheTickAndTheVideoAnswers) {
    UIGameRevival& popup = Open();
    Pass(2.0);
    const std::string frozen = Shown(popup);
    const float fill = Fill(popup);
    Press(popup);
    // The second press finds the button disabled: it must not stop the tick again, so one id is
    // expected below.
    Press(popup);
    ASSERT_TRUE(video) << "the video was asked for";
    EXPECT_EQ(stopped, std::vector<int>{1});
    EXPECT_FALSE(Button(popup).Interactable());
    // With the 2 s before the press this makes 10 s, well past the six at which a running count
    // would have answered.
    Pass(8.0);
    EXPECT_EQ(Shown(popup), frozen);
    EXPECT_FLOAT_EQ(Fill(popup), fill);
    EXPECT_TRUE(answers.empty()) << "a paused countdown never answers";
    video(true);
    video(false);
    EXPECT_EQ(answers, std::vector<bool>{true});
    Pass(1.0);
    EXPECT_FALSE(Open_());
}

TEST_F(RevivalPopupTest, VideoClosedEarlyAnswersNo) {
    UIGameRevival& popup = Open();
    Press(popup);
    video(false);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(RevivalPopupTest, WithoutAVideoTheToastComesAndThenNo) {
    videoReady = false;
    UIGameRevival& popup = Open();
    Pass(1.0);
    Press(popup);
    EXPECT_EQ(toasts, std::vector<std::string>{std::string(UIGameRevival::NoVideoText) + "/" +
                                               std::to_string(1.2F)});
    EXPECT_FALSE(video);
    Pass(8.0);
    EXPECT_TRUE(answers.empty()) << "no answer until the toast has gone";
    toastDone();
    toastDone();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(RevivalPopupTest, PressInTheLastSecondChangesNothing) {
    UIGameRevival& popup = Open();
    // At 5.3 s the count stands at zero and the popup is waiting out its last second, so the press
    // must not ask for a video.
    Pass(5.3);
    Press(popup);
    EXPECT_FALSE(video);
    Pass(1.0);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(RevivalPopupTest, LateVideoOfAnEarlierOpeningDoesNotAnswerTheNextOne) {
    UIGameRevival& first = Open();
    Press(first);
    // The copy outlives the first opening and plays a video that reports after the popup has been
    // opened again.
    std::function<void(bool)> late = video;
    late(false);
    Pass(1.0);
    ASSERT_FALSE(Open_());
    UIGameRevival& second = Open();
    EXPECT_EQ(Shown(second), "5");
    // Open may run one 50 ms frame, which leaves 4.95 of 5 s, a share of 0.99.
    EXPECT_GT(Fill(second), 0.98F) << "a full ring again";
    EXPECT_TRUE(Button(second).Interactable());
    late(true);
    EXPECT_EQ(answers, std::vector<bool>{false});
    Pass(6.2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

}  // namespace
