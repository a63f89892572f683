/*
 * Runs small UI helpers on real scene objects: setters for the edges of a rectangle, a button that
 * shrinks while pressed, a toggle that slides its knob, and a position shake. Apart from the edge
 * setters, the tests share HelperFixture, which steps the scene in frames and owns the tween
 * manager. The typical pattern is to start an effect, stop part-way to interrupt it, then run past
 * its end and compare the exact resting value. That shows both that an interruption causes no jump
 * and that no older animation keeps writing.
 */
#include "app_shell/framework_ext/ButtonAnimationScale.h"
#include "app_shell/framework_ext/RectTransformExtensions.h"
#include "app_shell/framework_ext/ToggleMove.h"
#include "app_shell/framework_ext/TransformShake.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using zq_game_library::ZQ::RectTransformExtensions;
using zq_game_library::ZQ::TransformHelper::TransformShake;
using zq_game_library::ZQ::UGui::Button::ButtonAnimationScale;
using zq_game_library::ZQ::UGui::Toggle::ToggleMove;

struct HelperFixture : ::testing::Test {
    test_support::SceneFixture fixture;
    // Declared after the fixture because it is built on the fixture's loop, and therefore also
    // destroyed before it.
    engine::tween::TweenManager tweens{fixture.frames.loop};
    void Seconds(double seconds) {
        // Rounds to the nearest whole number of 16 ms frames: 0.064 s gives 4 frames, and 0.3 s
        // gives 18.75, so 19 frames or 304 ms.
        const int frames = static_cast<int>(seconds * 1000 / 16 + 0.5);
        for (int i = 0; i < frames; ++i)
            fixture.Frame();
    }
    float ScaleX(const engine::RectTransform& rt) { return rt.LocalScale().x; }
};

TEST(RectTransformExtensions, EachSetterMovesOneEdge) {
    test_support::SceneFixture fixture;
    auto& rt = fixture.canvasObject.CreateChild("Panel").Transform();
    struct Case {
        void (*set)(engine::RectTransform&, float);
        float value;
        engine::Vector2 min, max;
    };
    // Values are distances inward from the parent's edges, so right and top are stored negated:
    // SetTop with 64 makes the upper offset's y -64. The starting offsets all differ, which makes
    // a write to the wrong edge visible.
    const Case cases[] = {
        {RectTransformExtensions::SetBottom, 136, {10, 136}, {-10, -20}},
        {RectTransformExtensions::SetLeft, 40, {40, 20}, {-10, -20}},
        {RectTransformExtensions::SetRight, 40, {10, 20}, {-40, -20}},
        {RectTransformExtensions::SetTop, 64, {10, 20}, {-10, -64}},
    };
    for (const Case& c : cases) {
        // Every case starts from the same rectangle, so an edge moved by the previous setter
        // cannot influence the next comparison.
        rt.Stretch();
        rt.SetOffsetMin({10, 20});
        rt.SetOffsetMax({-10, -20});
        c.set(rt, c.value);
        EXPECT_EQ(rt.OffsetMin(), c.min);
        EXPECT_EQ(rt.OffsetMax(), c.max);
    }
}

TEST_F(HelperFixture, AQuickReleaseGrowsBackFromWhereTheShrinkStopped) {
    auto& object = fixture.canvasObject.CreateChild("Button");
    auto& scale = object.AddComponent<ButtonAnimationScale>();
    engine::PointerEventData event;
    scale.OnPointerDown(event);
    Seconds(0.064);
    const float mid = ScaleX(object.Transform());
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, 0.9f);
    scale.OnPointerUp(event);
    fixture.Frame();
    // If growth restarted from the fully pressed 0.9, the scale would fall below mid in this
    // frame.
    EXPECT_GE(ScaleX(object.Transform()), mid) << "grows from where it was";
    // Pressed again while growing: the shrink starts from the current size.
    const float growing = ScaleX(object.Transform());
    scale.OnPointerDown(event);
    fixture.Frame();
    // A shrink that restarted from full size would jump above the current scale here.
    EXPECT_LE(ScaleX(object.Transform()), growing);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ScaleX(object.Transform()), 0.9f);
    scale.OnPointerUp(event);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ScaleX(object.Transform()), 1.0f);
}

TEST_F(HelperFixture, DisablingAPressedButtonRestoresItsSize) {
    auto& object = fixture.canvasObject.CreateChild("Button");
    auto& target = object.CreateChild("Click");
    auto& scale = object.AddComponent<ButtonAnimationScale>();
    scale.SetScaleTarget(target.Transform());
    engine::PointerEventData event;
    scale.OnPointerDown(event);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ScaleX(target.Transform()), 0.9f);
    EXPECT_FLOAT_EQ(ScaleX(object.Transform()), 1.0f) << "only the target scales";
    // No frame passes before the next checks, so disabling itself must restore the size. The later
    // 0.1 s shows that no tween is left to shrink the target again.
    scale.SetEnabled(false);
    EXPECT_EQ(target.Transform().LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(scale.IsScaling());
    Seconds(0.1);
    EXPECT_EQ(target.Transform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(HelperFixture, ToggleMoveSlidesTheKnobAndPlacesItAtStart) {
    auto& object = fixture.canvasObject.CreateChild("Toggle");
    auto& toggle = object.AddComponent<engine::Toggle>();
    auto& knob = object.CreateChild("Knob");
    auto& move = object.AddComponent<ToggleMove>();
    move.PosON = {40, 0, 0};
    move.PosOFF = {-40, 0, 0};
    move.SetTarget(knob.Transform());
    // Set without notifying, so the knob's first position has to come from the component's start
    // and not from a toggle event.
    toggle.SetIsOnWithoutNotify(true);
    fixture.Frame();  // Start places it at once
    EXPECT_EQ(knob.Transform().LocalPosition(), move.PosON);

    toggle.SetIsOn(false);
    EXPECT_TRUE(move.IsMoving());
    // Seven frames, part of the way through the slide, so the knob must lie strictly between the
    // two ends.
    Seconds(0.112);
    const float x = knob.Transform().LocalPosition().x;
    EXPECT_LT(x, 40.0f);
    EXPECT_GT(x, -40.0f);
    Seconds(0.2);
    EXPECT_EQ(knob.Transform().LocalPosition(), move.PosOFF);

    // Turned back mid-way: the old slide stops and the new one starts from there.
    toggle.SetIsOn(true);
    Seconds(0.1);
    toggle.SetIsOn(false);
    Seconds(0.3);
    // Had the slide towards PosON kept running beside the new one, the knob could end away from
    // PosOFF.
    EXPECT_EQ(knob.Transform().LocalPosition(), move.PosOFF);

    knob.Transform().SetLocalPosition({12, 3, 0});
    // Takes the knob's current local position as the new "on" position.
    move.SetPosOn();
    EXPECT_EQ(move.PosON, (engine::Vector3{12, 3, 0}));
}

TEST_F(HelperFixture, ShakesStartFromTheRestingPositionAndEndThere) {
    auto& object = fixture.canvasObject.CreateChild("Board");
    // Placed before the component is added and before its first frame, so the resting position it
    // records is (5, 7).
    object.Transform().SetAnchoredPosition({5, 7});
    auto& shake = object.AddComponent<TransformShake>();
    fixture.Frame();
    shake.Shake(0.5f, 20, 10, 90);
    Seconds(0.2);
    EXPECT_NE(object.Transform().LocalPosition(), shake.InitPosition());
    // A second shake mid-way begins from rest, not from where the first one had it.
    shake.Shake(0.3f, 20, 10, 90);
    // Long enough for the second shake and for what was left of the first, so the final position
    // is read with both over.
    Seconds(0.5);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(object.Transform().LocalPosition(), (engine::Vector3{5, 7, 0}));
}

}  // namespace
