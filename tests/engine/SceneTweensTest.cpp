#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/scene/CanvasGroup.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;
namespace tw = engine::tween;

namespace {

// A scene and a tween manager on one hand-stepped loop, stepped in tenths of a second.
struct SceneTweens : ::testing::Test {
    test_support::SceneFixture fx;
    tw::TweenManager tweens{fx.frames.loop};
    GameObject& box = fx.Box(fx.canvasObject, "Box", {100, 100});

    void StepTenths(int count) { fx.frames.Steps(count, std::chrono::milliseconds(100)); }
};

struct ReachCase {
    const char* name;
    // Starts a one-second linear tween on the box and reads back the property it moves.
    std::function<void(tw::TweenManager&, GameObject&)> start;
    std::function<float(const GameObject&)> read;
    float atHalf;
    float atEnd;
};

class SceneTweenReach : public SceneTweens, public ::testing::WithParamInterface<ReachCase> {};

}  // namespace

TEST_P(SceneTweenReach, ValueIsHalfWayAtHalfTimeAndExactAtTheEnd) {
    const ReachCase& c = GetParam();
    box.AddComponent<engine::Image>();
    box.AddComponent<engine::CanvasGroup>();
    c.start(tweens, box);
    StepTenths(5);
    EXPECT_NEAR(c.read(box), c.atHalf, 1e-3);
    StepTenths(5);
    EXPECT_FLOAT_EQ(c.read(box), c.atEnd);
    EXPECT_FALSE(tweens.IsTweening(&box.Transform()));
}

INSTANTIATE_TEST_SUITE_P(
    EachBuilder, SceneTweenReach,
    ::testing::Values(
        ReachCase{"MoveAnchored",
                  [](auto& t, auto& o) {
                      tw::MoveAnchored(t, o.Transform(), {200, -40}, 1).SetEase(Ease::Linear);
                  },
                  [](auto& o) { return o.Transform().AnchoredPosition().x; }, 100, 200},
        ReachCase{"MoveAnchoredSnapsToWholeUnits",
                  [](auto& t, auto& o) {
                      tw::MoveAnchored(t, o.Transform(), {10.6f, 0}, 1, true).SetEase(Ease::Linear);
                  },
                  // 5.3 half way, rounded; the end is rounded too.
                  [](auto& o) { return o.Transform().AnchoredPosition().x; }, 5, 11},
        ReachCase{"ScaleTo",
                  [](auto& t, auto& o) {
                      tw::ScaleTo(t, o.Transform(), {3, 3, 1}, 1).SetEase(Ease::Linear);
                  },
                  [](auto& o) { return o.Transform().LocalScale().y; }, 2, 3},
        ReachCase{"RotateZTurnsTheShortWay",
                  [](auto& t, auto& o) {
                      o.Transform().SetLocalRotation(350);
                      tw::RotateZ(t, o.Transform(), 10, 1).SetEase(Ease::Linear);
                  },
                  [](auto& o) { return o.Transform().LocalRotation(); }, 360, 370},
        ReachCase{"SizeTo",
                  [](auto& t, auto& o) {
                      tw::SizeTo(t, o.Transform(), {300, 50}, 1).SetEase(Ease::Linear);
                  },
                  [](auto& o) { return o.Transform().SizeDelta().x; }, 200, 300},
        ReachCase{"FadeGraphicKeepsItsTint",
                  [](auto& t, auto& o) {
                      auto& image = *o.template GetComponent<engine::Image>();
                      image.SetColor({0.2f, 0.4f, 0.6f, 1});
                      tw::Fade(t, image, 0, 1).SetEase(Ease::Linear);
                  },
                  [](auto& o) {
                      const Color c = o.template GetComponent<engine::Image>()->GetColor();
                      return c.g == 0.4f ? c.a : -1.0f;
                  },
                  0.5f, 0},
        ReachCase{"FadeCanvasGroup",
                  [](auto& t, auto& o) {
                      tw::Fade(t, *o.template GetComponent<engine::CanvasGroup>(), 0.2f, 1)
                          .SetEase(Ease::Linear);
                  },
                  [](auto& o) { return o.template GetComponent<engine::CanvasGroup>()->Alpha(); },
                  0.6f, 0.2f},
        ReachCase{"ColorTo",
                  [](auto& t, auto& o) {
                      tw::ColorTo(t, *o.template GetComponent<engine::Image>(), {1, 0, 0, 1}, 1)
                          .SetEase(Ease::Linear);
                  },
                  [](auto& o) { return o.template GetComponent<engine::Image>()->GetColor().g; },
                  0.5f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTweens, MoveWorldReachesTheWorldPointUnderAScaledParent) {
    GameObject& parent = fx.Box(fx.canvasObject, "Parent", {10, 10}, {50, 50});
    parent.Transform().SetLocalScale({2, 2, 1});
    GameObject& child = fx.Box(parent, "Child", {10, 10});
    const Vector3 goal = child.Transform().Position() + Vector3{120, -60, 0};
    tw::MoveWorld(tweens, child.Transform(), goal, 0.5);
    StepTenths(5);
    EXPECT_EQ(child.Transform().Position(), goal);
}

TEST_F(SceneTweens, KillByTheTransformStopsItsMoveWhereItIs) {
    tw::MoveAnchored(tweens, box.Transform(), {100, 0}, 1).SetEase(Ease::Linear);
    StepTenths(3);
    EXPECT_EQ(tweens.Kill(&box.Transform()), 1);
    StepTenths(3);
    EXPECT_NEAR(box.Transform().AnchoredPosition().x, 30, 1e-3);
}

TEST_F(SceneTweens, ShakeAndPathEndExactlyWhereTheyShould) {
    box.Transform().SetAnchoredPosition({40, 40});
    tw::ShakeSettings shake;
    shake.duration = 0.5;
    shake.strength = {20, 20, 0};
    tw::ShakeAnchored(tweens, box.Transform(), shake);
    StepTenths(2);
    EXPECT_NE(box.Transform().AnchoredPosition(), (Vector2{40, 40}));
    StepTenths(3);
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Vector2{40, 40}));

    tw::PathAnchored(tweens, box.Transform(), {{40, 40}, {100, 200}, {0, -50}}, 0.5);
    StepTenths(5);
    EXPECT_EQ(box.Transform().AnchoredPosition(), (Vector2{0, -50}));
}

// Every builder on an object destroyed mid-way: the tween ends at once and never touches the
// freed object afterwards (the sanitizer build catches a write).
TEST_F(SceneTweens, TweenOnADestroyedObjectIsKilledAndNeverWrites) {
    auto& image = box.AddComponent<engine::Image>();
    auto& group = box.AddComponent<engine::CanvasGroup>();
    int killed = 0;
    auto count = [&killed] { ++killed; };
    tw::MoveAnchored(tweens, box.Transform(), {100, 0}, 1).OnKill(count);
    tw::MoveWorld(tweens, box.Transform(), {100, 0, 0}, 1).OnKill(count);
    tw::ScaleTo(tweens, box.Transform(), {2, 2, 1}, 1).OnKill(count);
    tw::RotateZ(tweens, box.Transform(), 90, 1).OnKill(count);
    tw::SizeTo(tweens, box.Transform(), {1, 1}, 1).OnKill(count);
    tw::Fade(tweens, image, 0, 1).OnKill(count);
    tw::Fade(tweens, group, 0, 1).OnKill(count);
    tw::ColorTo(tweens, image, Color::Black(), 1).OnKill(count);
    tw::ShakeAnchored(tweens, box.Transform(), {}).OnKill(count);
    tw::PathAnchored(tweens, box.Transform(), {{0, 0}, {10, 10}}, 1).OnKill(count);
    // One that has not begun yet must not even read its start.
    bool completed = false;
    tw::MoveAnchored(tweens, box.Transform(), {5, 5}, 1)
        .SetDelay(0.5)
        .OnKill(count)
        .OnComplete([&completed] { completed = true; });
    StepTenths(2);

    fx.scene.Destroy(box);
    EXPECT_EQ(killed, 11);
    EXPECT_EQ(tweens.Count(), 0u);
    EXPECT_FALSE(tweens.IsTweening(&box.Transform()));
    StepTenths(10);
    EXPECT_FALSE(completed);
}

TEST_F(SceneTweens, SequenceKeepsPlayingItsOtherPiecesWhenOneObjectIsDestroyed) {
    GameObject& other = fx.Box(fx.canvasObject, "Other", {10, 10});
    auto sequence = tweens.Sequence()
                        .Append(tw::MoveAnchored(tweens, box.Transform(), {100, 0}, 1))
                        .Join(tw::MoveAnchored(tweens, other.Transform(), {0, 80}, 1));
    StepTenths(3);
    fx.scene.Destroy(box);
    StepTenths(8);
    EXPECT_TRUE(sequence.IsCompleted());
    EXPECT_EQ(other.Transform().AnchoredPosition(), (Vector2{0, 80}));
}
