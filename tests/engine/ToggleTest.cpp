/*
 * Drives a Toggle through simulated clicks, direct setter calls and stepped frames, and compares
 * its state, its graphics and what its listener heard. The fixture builds a track with a lit box
 * and a knob under it, puts the Toggle on the track and wires the parts up, so a test starts from
 * a switch that is off. Clicks go through the widget fixture's pointer calls, while the knob moves
 * as frames are stepped.
 */
#include "engine/widgets/Toggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WidgetFixture.h"
#include "engine/scene/CanvasGroup.h"

using engine::GameObject;
using engine::Toggle;
using engine::Vector2;
using widget_test::WidgetFixture;

namespace {

// The settings switch: a 200 x 100 track whose knob sits at x -50 when off, +50 when on,
// and a lit track shown while on.
struct ToggleFixture : WidgetFixture {
    ToggleFixture() {
        toggle.SetKnob(knob.Transform(), kOffAt, kOnAt);
        toggle.SetOnGraphic(&lit);
        handle = toggle.OnValueChanged([this](bool on) { heard.push_back(on); });
    }
    // Members are initialised in the order they are declared, so track has to precede the two
    // boxes made under it and the Toggle added to it. The constructor body wires them up once they
    // all exist.
    GameObject& track = Hittable(canvasObject, "Track", {200, 100});
    GameObject& lit = Box(track, "Lit", {200, 100});
    GameObject& knob = Box(track, "Knob", {90, 90});
    Toggle& toggle = track.AddComponent<Toggle>();
    std::vector<bool> heard;
    // Declared after heard, so it is destroyed before the vector that the listener writes into.
    Toggle::Handle handle;

    static constexpr Vector2 kOffAt{-50, 0};
    static constexpr Vector2 kOnAt{50, 0};
    float KnobX() const { return knob.Transform().AnchoredPosition().x; }
};

using Heard = std::vector<bool>;

}  // namespace

TEST(Toggle, ListenersHearRealChangesFromThePlayerAndFromSetIsOnOnly) {
    struct Case {
        const char* name;
        std::function<void(ToggleFixture&)> act;
        bool on;
        Heard heard;
    };
    // Each row gives an action, the state it must leave and the exact list of notifications. An
    // empty list means that the listener must not be called at all, even where the state did
    // change, as with SetIsOnWithoutNotify.
    const Case cases[] = {
        {"a click", [](ToggleFixture& f) { f.Tap(WidgetFixture::kCentre); }, true, {true}},
        {"two clicks",
         [](ToggleFixture& f) {
             f.Tap(WidgetFixture::kCentre);
             f.Tap(WidgetFixture::kCentre);
         },
         false,
         {true, false}},
        {"SetIsOn", [](ToggleFixture& f) { f.toggle.SetIsOn(true); }, true, {true}},
        {"SetIsOn with the value it has",
         [](ToggleFixture& f) { f.toggle.SetIsOn(false); },
         false,
         {}},
        {"SetIsOnWithoutNotify",
         [](ToggleFixture& f) { f.toggle.SetIsOnWithoutNotify(true); },
         true,
         {}},
        {"a click while not interactable",
         [](ToggleFixture& f) {
             f.toggle.SetInteractable(false);
             f.Tap(WidgetFixture::kCentre);
         },
         false,
         {}},
        {"a click under a group that forbids it",
         [](ToggleFixture& f) {
             f.canvasObject.AddComponent<engine::CanvasGroup>().SetInteractable(false);
             f.Tap(WidgetFixture::kCentre);
         },
         false,
         {}},
        {"a press released elsewhere",
         [](ToggleFixture& f) {
             f.Down(WidgetFixture::kCentre);
             f.Up({100, 100});
         },
         false,
         {}},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps the state and the heard list of one case out of the
        // next.
        ToggleFixture f;
        c.act(f);
        EXPECT_EQ(f.toggle.IsOn(), c.on) << c.name;
        EXPECT_EQ(f.heard, c.heard) << c.name;
        // The lit graphic must follow the state even when listeners are not told.
        EXPECT_EQ(f.lit.ActiveSelf(), c.on) << c.name;
    }
}

TEST(Toggle, TheKnobSlidesOnAChangeAndJumpsWhenAStoredStateIsShown) {
    ToggleFixture f;
    EXPECT_FLOAT_EQ(f.KnobX(), -50);
    f.Tap(WidgetFixture::kCentre);
    EXPECT_FLOAT_EQ(f.KnobX(), -50);  // it moves with the frames
    f.Frame(Toggle::kKnobSlideSeconds / 2);
    // Halfway in time an ease-out curve has covered 1 - 0.5 * 0.5 = 0.75 of the 100 units, which
    // puts the knob at 25.
    EXPECT_NEAR(f.KnobX(), -50 + 100 * 0.75f, 1e-3);  // eased out
    EXPECT_TRUE(f.toggle.KnobMoving());
    f.Frame(Toggle::kKnobSlideSeconds / 2);
    EXPECT_FLOAT_EQ(f.KnobX(), 50);
    EXPECT_FALSE(f.toggle.KnobMoving());

    f.toggle.SetIsOnWithoutNotify(false);
    // No frame is stepped after the silent change, so the knob has to be placed within the call
    // itself.
    EXPECT_FLOAT_EQ(f.KnobX(), -50);
}

TEST(Toggle, APopupOpeningShowsItsKnobsAtRest) {
    ToggleFixture f;
    f.toggle.SetIsOn(true);
    f.Frame(0.02);
    f.track.SetActive(false);  // closed mid-slide
    f.toggle.SetIsOn(false);   // and changed while closed
    f.track.SetActive(true);
    // Read before another frame runs: reactivation itself must show the knob at the off position,
    // with nothing left of the interrupted slide. The change made while inactive still reached the
    // listener.
    EXPECT_FLOAT_EQ(f.KnobX(), -50);
    EXPECT_EQ(f.heard, (Heard{true, false}));
}

TEST(Toggle, AKnobDestroyedByItsScreenIsLeftAlone) {
    ToggleFixture f;
    f.scene.Destroy(f.knob);
    f.Frame();
    f.toggle.SetIsOn(true);
    // Gives a slide started by the change a chance to run after its knob is gone. The state must
    // change all the same.
    f.Frame(0.2);
    EXPECT_TRUE(f.toggle.IsOn());
}
