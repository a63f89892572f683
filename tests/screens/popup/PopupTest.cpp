/*
 * Covers the shared popup behaviour, the toast and the launch loading view. Small popup classes
 * defined here are registered with a form harness and record what the base classes do: when the
 * hook after opening runs, how often a tap counts, which sounds play. The toast and the loading
 * view need no form manager and are built straight onto a canvas. Time moves only when a test
 * pumps the harness or steps the frames, so the expected moments are exact.
 */
#include "screens/popup/UIPop.h"

#include "app_shell/ui/FormHarness.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "screens/popup/UILaunchLoading.h"
#include "screens/popup/UIToast.h"
#include "support/ParamName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Velmora::scripts::GameLogic::ISoundManager;
using Velmora::scripts::GameLogic::SoundType;
using Velmora::scripts::UI::UILaunchLoading;
using Velmora::scripts::UI::UIPop;
using Velmora::scripts::UI::UIPopWindow;
using Velmora::scripts::UI::UIToast;

// Keeps each request as a pair of type number and duration, so a whole history can be compared
// with one vector.
class RecordingSound final : public ISoundManager {
  public:
    std::int32_t PlaySound(SoundType type, float duration) override {
        played.emplace_back(static_cast<int>(type), duration);
        return 1;
    }
    std::vector<std::pair<int, float>> played;
};

// A popup that notes when OnOpenPost came, and closes from its button.
class TimedPop final : public UIPop<> {
  public:
    // Loop times at which OnOpenPost ran. The list is never cleared, so it spans every opening of
    // the same object.
    std::vector<double> posts;
    int closeTaps = 0;
    engine::Button* button = nullptr;

  protected:
    void OnInit(const GameFramework::UserData& userData) override {
        UIPop::OnInit(userData);
        engine::GameObject& close = GetGameObject().CreateChild("BtnClose");
        close.Transform().SetSizeDelta({200, 200});
        close.AddComponent<engine::Image>();
        button = &close.AddComponent<engine::Button>();
        // The tap is counted before Close is called, so a second tap that got through during the
        // closing would show up as 2.
        BindButton(*button, [this] {
            ++closeTaps;
            Close();
        });
    }
    void OnOpenPost() override {
        posts.push_back(GetGameObject().GetScene().Loop().GetTime().TimeSinceStart());
    }
};

// Adds nothing but the inherited constructors, through which the sound manager is handed in at
// registration.
class SettingsWindow final : public UIPopWindow<> {
  public:
    using UIPopWindow::UIPopWindow;
};

class PopupTest : public ::testing::Test {
  protected:
    PopupTest() {
        harness.AddForm<TimedPop>("Pop");
        // The cast passes the interface pointer instead of a pointer to the recording class.
        harness.AddForm<SettingsWindow>("Window", static_cast<ISoundManager*>(&sound));
    }
    // The form is built during the pump, so 100 ms have passed on the loop by the time the
    // reference is returned.
    template <class Form>
    Form& Open(const char* asset) {
        const int id = harness.ui.OpenUIForm(asset, "Default");
        harness.Pump(100ms);
        return *dynamic_cast<Form*>(harness.ui.GetUIForm(id));
    }
    void Tap(engine::Vector2 at) {
        input.Dispatch(engine::InputEvent::Down(at));
        input.Dispatch(engine::InputEvent::Up(at));
    }

    forms_test::FormHarness harness;
    engine::tween::TweenManager tweens{harness.fixture.frames.loop};
    engine::EventSystem input{harness.fixture.scene};
    RecordingSound sound;
};

// Opens the popup twice. In the second round the list must already hold one entry before the new
// hook runs, so the test also relies on the closed form object being used again.
TEST_F(PopupTest, OpenPostComesThreeTenthsAfterEveryOpening) {
    for (int round = 0; round < 2; ++round) {
        TimedPop& pop = Open<TimedPop>("Pop");
        // Measured after the opening pump. Two more pumps make 0.2 s, too early for the hook; the
        // third makes 0.3 s.
        const double opened = harness.fixture.frames.loop.GetTime().TimeSinceStart();
        harness.Pump(100ms);
        harness.Pump(100ms);
        EXPECT_EQ(pop.posts.size(), static_cast<std::size_t>(round));
        harness.Pump(100ms);
        ASSERT_EQ(pop.posts.size(), static_cast<std::size_t>(round + 1));
        EXPECT_NEAR(pop.posts.back() - opened, 0.3, 1e-9);
        pop.Close(true);
        harness.Pump();
    }
}

// The popup closes with its hook still pending, and a full second must pass without the hook
// running.
TEST_F(PopupTest, PopupClosedBeforeItsOpenPostNeverHearsIt) {
    TimedPop& pop = Open<TimedPop>("Pop");
    pop.Close(true);
    harness.PumpFor(1);
    EXPECT_TRUE(pop.posts.empty());
}

// The first tap starts the closing and the second arrives with no frame in between, while the
// popup still exists.
TEST_F(PopupTest, DoubleTapOnAClosingPopupActsOnce) {
    TimedPop& pop = Open<TimedPop>("Pop");
    harness.PumpFor(0.3);
    const engine::Vector2 centre = harness.fixture.scene.ScreenSize() * 0.5f;
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(pop.closeTaps, 1);
    harness.PumpFor(0.5);
    EXPECT_FALSE(harness.ui.HasUIForm("Pop"));
}

// Close is called twice a round, but a window that is already closing must stay silent: four
// calls, two sounds. The duration of -1 is the value passed along with each.
TEST_F(PopupTest, WindowPlaysTheCloseSoundEachTimeItCloses) {
    for (int round = 0; round < 2; ++round) {
        SettingsWindow& window = Open<SettingsWindow>("Window");
        window.Close();
        window.Close();
        harness.PumpFor(0.5);
    }
    EXPECT_EQ(sound.played, (std::vector<std::pair<int, float>>{{2, -1.0f}, {2, -1.0f}}));
}

TEST(UIToastTest, FadesInHoldsFadesOutThenCallsBackAndGoes) {
    test_support::SceneFixture fixture;
    engine::tween::TweenManager tweens{fixture.frames.loop};
    UIToast& toast = UIToast::Build(fixture.canvasObject);
    engine::GameObject& object = toast.GetGameObject();
    // Watches the object without owning it, so the test can see it destroyed; toast and object
    // must not be used after that.
    engine::WeakRef<engine::GameObject> alive(object);
    int called = 0;
    toast.Show("Saved", 1.2f, [&] { ++called; });
    EXPECT_EQ(toast.TxtText().GetText(), "Saved");
    // Read before any frame has run, so the toast starts out invisible.
    EXPECT_FLOAT_EQ(toast.CanvasGroup().Alpha(), 0.0f);

    auto step = [&](int tenths) {
        // Each count is one step of 50 ms, so step(7) advances 0.35 s.
        for (int i = 0; i < tenths; ++i)
            fixture.frames.Step(50ms);
    };
    step(7);  // 0.35 s
    EXPECT_FLOAT_EQ(toast.CanvasGroup().Alpha(), 1.0f);
    step(24);  // 1.55 s: held
    EXPECT_FLOAT_EQ(toast.CanvasGroup().Alpha(), 1.0f);
    step(9);  // 2.0 s: fading out
    EXPECT_GT(toast.CanvasGroup().Alpha(), 0.0f);
    EXPECT_LT(toast.CanvasGroup().Alpha(), 1.0f);
    EXPECT_EQ(called, 0);
    step(1);  // 2.05 s
    EXPECT_EQ(called, 1);
    // The callback comes first and the object is gone one frame later, with no second call.
    fixture.frames.Step(50ms);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(called, 1);
}

struct LoadingTextCase {
    const char* status;
    const char* desc;
    const char* shown;
};

class LaunchLoadingText : public ::testing::TestWithParam<LoadingTextCase> {};

TEST_P(LaunchLoadingText, DescriptionGoesInParenthesesWithoutSpaces) {
    test_support::SceneFixture fixture;
    UILaunchLoading& loading = UILaunchLoading::Build(fixture.canvasObject);
    // The first call leaves text behind that the second must replace completely. Both can be
    // chained, as SetText returns the view.
    loading.SetText("old", "line").SetText(GetParam().status, GetParam().desc);
    EXPECT_EQ(loading.TxtStatus().GetText(), GetParam().shown);
}

// An empty description leaves the parentheses out. Case names are made from the shown text, so
// each row needs a different one, as GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Lines, LaunchLoadingText,
                         ::testing::Values(LoadingTextCase{"Loading...", "", "Loading..."},
                                           LoadingTextCase{"Loading...", "x", "Loading...(x)"},
                                           LoadingTextCase{"Updating resources...", "2/5",
                                                           "Updating resources...(2/5)"}),
                         [](const auto& info) { return testsupport::ParamName(info.param.shown); });

TEST(UILaunchLoadingTest, ShowActivatesAndProgressMovesTheBar) {
    test_support::SceneFixture fixture;
    UILaunchLoading& loading = UILaunchLoading::Build(fixture.canvasObject);
    // Switched off first, so that the check after Show proves a change.
    loading.GetGameObject().SetActive(false);
    loading.Show();
    EXPECT_TRUE(loading.GetGameObject().ActiveSelf());
    // 1.5 is beyond the full bar and must end at 1.
    loading.UpdateProgress(0.3f).UpdateProgress(1.5f);
    EXPECT_FLOAT_EQ(loading.ProgressSlider().Value(), 1.0f);
}

}  // namespace
