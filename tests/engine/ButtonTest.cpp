/*
 * Drives a Button with pointer events and frames, and checks the order of its sound and events,
 * when a press becomes a click, and how its scale shrinks and grows back. Most tests use a fixture
 * that writes the events into a log, so one comparison shows both which came and in what order.
 * The scale moves as frames pass, except without a tween manager, where it jumps.
 */
#include "engine/widgets/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/scene/CanvasGroup.h"

using engine::Button;
using engine::GameObject;
using engine::Vector2;
using widget_test::WidgetFixture;

namespace {

// One 300 x 120 button in the middle of the canvas, its events written into a log.
struct ButtonFixture : WidgetFixture {
    // The members below are initialized before this body runs, so button and log already exist
    // here. The callbacks capture this, which ties them to the fixture's address: it must not be
    // copied or moved.
    ButtonFixture() {
        button.SetClickSound([this] { log.push_back("sound"); });
        handles.push_back(button.OnDown([this] { log.push_back("down"); }));
        handles.push_back(button.OnUp([this] { log.push_back("up"); }));
        handles.push_back(button.OnClick([this] { log.push_back("click"); }));
    }
    GameObject& object = Hittable(canvasObject, "Button", {300, 120});
    Button& button = object.AddComponent<Button>();
    std::vector<std::string> log;
    std::vector<Button::Handle> handles;
    float ScaleX() const { return object.Transform().LocalScale().x; }

    static constexpr Vector2 kOn = kCentre;
    static constexpr Vector2 kOff{540, 1400};
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Button, ATapPlaysTheSoundOnThePressAndClicksOnTheRelease) {
    ButtonFixture f;
    f.Down(ButtonFixture::kOn);
    EXPECT_EQ(f.log, (Log{"sound", "down"}));
    f.Up(ButtonFixture::kOn);
    EXPECT_EQ(f.log, (Log{"sound", "down", "up", "click"}));
}

TEST(Button, OnlyAPressAndReleaseWhileItAcceptsInputClick) {
    struct Case {
        const char* name;
        std::function<void(ButtonFixture&)> act;
        Log expected;
    };
    const Case cases[] = {
        {"released off the button",
         [](ButtonFixture& f) {
             // The release still reaches the button that took the press, which gives "up", but off
             // the button there is no click.
             f.Down(ButtonFixture::kOn);
             f.Move(ButtonFixture::kOff);
             f.Up(ButtonFixture::kOff);
         },
         {"sound", "down", "up"}},
        {"not interactable",
         [](ButtonFixture& f) {
             f.button.SetInteractable(false);
             f.Tap(ButtonFixture::kOn);
         },
         {}},
        {"a canvas group above forbids it",
         [](ButtonFixture& f) {
             f.canvasObject.AddComponent<engine::CanvasGroup>().SetInteractable(false);
             f.Tap(ButtonFixture::kOn);
         },
         {}},
        {"made interactable between press and release",
         [](ButtonFixture& f) {
             // A press that was refused stays refused: allowing input before the release does not
             // turn it into a click, nor even an "up".
             f.button.SetInteractable(false);
             f.Down(ButtonFixture::kOn);
             f.button.SetInteractable(true);
             f.Up(ButtonFixture::kOn);
         },
         {}},
        {"made not interactable mid-press",
         [](ButtonFixture& f) {
             f.Down(ButtonFixture::kOn);
             // Forbidding input on the button itself drops the press at once, so the release
             // brings no "up". In the next case a group above forbids it; the press then lasts
             // until the release, which gives "up" but no click.
             f.button.SetInteractable(false);
             f.Up(ButtonFixture::kOn);
         },
         {"sound", "down"}},
        {"a group forbids it mid-press",
         [](ButtonFixture& f) {
             auto& group = f.canvasObject.AddComponent<engine::CanvasGroup>();
             f.Down(ButtonFixture::kOn);
             group.SetInteractable(false);
             f.Up(ButtonFixture::kOn);
         },
         {"sound", "down", "up"}},
        {"the right mouse button",
         [](ButtonFixture& f) {
             f.events.Dispatch(
                 engine::InputEvent::Down(ButtonFixture::kOn, engine::PointerButton::Right));
             f.events.Dispatch(
                 engine::InputEvent::Up(ButtonFixture::kOn, engine::PointerButton::Right));
         },
         {}},
        {"a release after an ignored press following a press that was taken away",
         [](ButtonFixture& f) {
             // The first press ends off the button and the second is ignored. The last release
             // must not find anything left of the first press, or it would log another "up" or a
             // click.
             f.Down(ButtonFixture::kOn);
             f.Move(ButtonFixture::kOff);
             f.Up(ButtonFixture::kOff);
             f.button.SetInteractable(false);
             f.Down(ButtonFixture::kOn);
             f.button.SetInteractable(true);
             f.Up(ButtonFixture::kOn);
         },
         {"sound", "down", "up"}},
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps the log, the interactable state and added groups from
        // reaching the next one.
        ButtonFixture f;
        c.act(f);
        EXPECT_EQ(f.log, c.expected) << c.name;
    }
}

TEST(Button, PressShrinksToNinetyPercentIn125MillisecondsAndGrowsBackAlike) {
    ButtonFixture f;
    f.object.Transform().SetLocalScale({2, 2, 1});  // the rest scale it returns to
    f.Down(ButtonFixture::kOn);
    // Eased out: half the time covers three quarters of the way.
    const struct {
        // Times count from the press. At half the time the ease gives 1 - 0.5 * 0.5 = 0.75 of the
        // way, so the scale is 2 * (1 - 0.075) = 1.85; the full squeeze is 2 * 0.9 = 1.8 and holds
        // while pressed.
        double at;
        float scale;
    } shrinking[] = {{0.0625, 2 * (1 - 0.1f * 0.75f)}, {0.125, 1.8f}, {0.5, 1.8f}};
    double now = 0;
    for (const auto& step : shrinking) {
        // Frame takes the time since the last frame, hence the difference: 0.0625, 0.0625, then
        // 0.375.
        f.Frame(step.at - now);
        now = step.at;
        EXPECT_NEAR(f.ScaleX(), step.scale, 1e-4) << "at " << step.at;
    }
    EXPECT_TRUE(f.button.IsPressed());
    f.Up(ButtonFixture::kOn);
    f.Frame(0.0625);
    EXPECT_NEAR(f.ScaleX(), 1.8f + 0.2f * 0.75f, 1e-4);
    f.Frame(0.0625);
    EXPECT_NEAR(f.ScaleX(), 2, 1e-4);
    EXPECT_FLOAT_EQ(f.object.Transform().LocalScale().z, 1);
}

TEST(Button, APressWhileGrowingBackKeepsTheTrueRestScale) {
    ButtonFixture f;
    f.Down(ButtonFixture::kOn);
    f.Frame(0.125);
    f.Up(ButtonFixture::kOn);
    f.Frame(0.05);
    // After 0.05 s of growing back the scale is about 0.964. Were that taken as the rest scale,
    // this press would shrink to about 0.868 and the button would end too small.
    f.Down(ButtonFixture::kOn);
    f.Frame(0.2);
    EXPECT_NEAR(f.ScaleX(), 0.9f, 1e-4);
    f.Up(ButtonFixture::kOn);
    f.Frame(0.2);
    EXPECT_NEAR(f.ScaleX(), 1, 1e-4);
}

TEST(Button, PressScaleRunsOnUnscaledTime) {
    ButtonFixture f;
    f.frames.loop.SetTimeScale(0);  // the game paused under a popup
    f.Down(ButtonFixture::kOn);
    f.Frame(0.125);
    EXPECT_NEAR(f.ScaleX(), 0.9f, 1e-4);
}

TEST(Button, DisablingItMidPressPutsItBackAtOnceAndForgetsThePress) {
    ButtonFixture f;
    f.Down(ButtonFixture::kOn);
    f.Frame(0.1);
    f.object.SetActive(false);
    EXPECT_FLOAT_EQ(f.ScaleX(), 1);
    EXPECT_FALSE(f.button.IsPressed());
    f.object.SetActive(true);
    // The press was forgotten on disabling, so this release starts no growing back and the scale
    // stays exactly 1.
    f.Up(ButtonFixture::kOn);
    f.Frame(0.2);
    EXPECT_FLOAT_EQ(f.ScaleX(), 1);
}

TEST(Button, AClickHandlerMayDestroyItsOwnButton) {
    ButtonFixture f;
    // Registered after the fixture's own handler, so "click" is logged first. The frames
    // afterwards carry out the destruction, and the handles outlive the button.
    auto handle = f.button.OnClick([&f] { f.scene.Destroy(f.object); });
    f.Tap(ButtonFixture::kOn);
    f.Frames(2);
    EXPECT_EQ(f.scene.PendingDestroyCount(), 0u);
    EXPECT_EQ(f.log, (Log{"sound", "down", "up", "click"}));
}

TEST(Button, ADestroyedButtonTakesItsSqueezeWithIt) {
    ButtonFixture f;
    f.Down(ButtonFixture::kOn);
    f.Frame(0.05);
    ASSERT_EQ(f.tweens.Count(), 1u);
    f.scene.Destroy(f.object);
    // A squeeze left running would go on to write the scale of an object that no longer exists.
    f.Frame(0.01);  // the object's memory goes; the squeeze had 0.065 s to go
    EXPECT_EQ(f.tweens.Count(), 0u);
}

TEST(Button, WithoutATweenManagerThePressShowsAtOnce) {
    test_support::SceneFixture f;
    engine::EventSystem events{f.scene};
    GameObject& object = f.Box(f.canvasObject, "Button", {300, 120});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    auto handle = button.OnClick([&] { ++clicks; });
    events.Dispatch(engine::InputEvent::Down(WidgetFixture::kCentre));
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 0.9f);
    events.Dispatch(engine::InputEvent::Up(WidgetFixture::kCentre));
    EXPECT_FLOAT_EQ(object.Transform().LocalScale().x, 1);
    EXPECT_EQ(clicks, 1);
}
