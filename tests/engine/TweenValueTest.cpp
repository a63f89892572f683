/*
 * Checks the values that tweens write at chosen moments: easing, delays, loops, rounding, offsets,
 * angles and time scale. Each test builds a tween on a local property, steps a TweenLoop by fixed
 * amounts and compares the property with a value worked out by hand. Creating a tween writes
 * nothing, and its delay, loops and start value have to be set before its first turn. The last two
 * tests cover the calls that must throw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenManager.h"
#include "support/TweenLoop.h"

using engine::Color;
using engine::Vector2;
using engine::tween::Ease;
using engine::tween::LoopType;
using test_support::TweenLoop;

namespace {

// The share of the way covered at 0.25, 0.5 and 0.75 of the duration. The end is left out because
// every curve must finish at exactly 1.
struct EaseCase {
    Ease ease;
    double quarter, half, threeQuarters;
};

class TweenEase : public ::testing::TestWithParam<EaseCase> {};

// A float property the way a view exposes one.
struct FloatProperty {
    float value = 0;
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) { value = v; };
    }
};

}  // namespace

TEST_P(TweenEase, ValueFollowsTheCurveAtQuarterSteps) {
    const EaseCase c = GetParam();
    TweenLoop frames;
    FloatProperty p;
    // Going to 100 scales the curve up, so the 1e-3 tolerance checks it to about 1e-5. OutCubic at
    // a quarter gives 1 - 0.75^3 = 0.578125, or 57.8125 here.
    frames.tweens.To<float>(p.Get(), p.Set(), 100.0f, 1.0).SetEase(c.ease);
    const std::vector<double> expected{c.quarter, c.half, c.threeQuarters, 1.0};
    for (double e : expected) {
        frames.Step(0.25);
        EXPECT_NEAR(p.value, 100 * e, 1e-3) << ToString(c.ease);
    }
}

// The last argument names each case after its ease. GoogleTest needs these names to be unique, so
// an ease can be listed once.
INSTANTIATE_TEST_SUITE_P(
    AllEases, TweenEase,
    ::testing::Values(EaseCase{Ease::Linear, 0.25, 0.5, 0.75},
                      EaseCase{Ease::InQuad, 0.0625, 0.25, 0.5625},
                      EaseCase{Ease::OutQuad, 0.4375, 0.75, 0.9375},
                      EaseCase{Ease::InOutQuad, 0.125, 0.5, 0.875},
                      EaseCase{Ease::OutCubic, 0.578125, 0.875, 0.984375},
                      EaseCase{Ease::InQuint, 0.0009765625, 0.03125, 0.2373046875},
                      // Past the end and back: the pop of a card growing in.
                      EaseCase{Ease::OutBack, 0.8174096875, 1.0876975, 1.0641365625}),
    [](const auto& info) { return std::string(ToString(info.param.ease)); });

TEST(Tween, DefaultEaseIsOutQuad) {
    TweenLoop frames;
    FloatProperty p;
    frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, 1.0);
    frames.Step(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear default would give 0.5.
    EXPECT_FLOAT_EQ(p.value, 0.75f);
}

TEST(Tween, FadeOfAQuarterSecondInTenthSecondFramesLandsOnItsTarget) {
    // A canvas-group fade from 0.4: 0.64, 0.88, then exactly 1, and it stays there.
    TweenLoop frames;
    FloatProperty alpha{0.4f};
    auto fade = frames.tweens.To<float>(alpha.Get(), alpha.Set(), 1.0f, 0.25).SetEase(Ease::Linear);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        frames.Step(0.1);
        seen.push_back(alpha.value);
    }
    // Each frame covers 0.1 / 0.25 = 0.4 of the fade, so the first two give 0.4 + 0.6 * 0.4 and
    // 0.4 + 0.6 * 0.8. The third would reach 1.2 of the way and has to be held at the target,
    // which is why the last two are compared exactly.
    EXPECT_NEAR(seen[0], 0.64f, 1e-6);
    EXPECT_NEAR(seen[1], 0.88f, 1e-6);
    EXPECT_EQ(seen[2], 1.0f);
    EXPECT_EQ(seen[3], 1.0f);
    EXPECT_TRUE(fade.IsCompleted());
}

TEST(Tween, StartsFromTheValueAtTheEndOfItsDelay) {
    TweenLoop frames;
    FloatProperty p;
    auto tween =
        frames.tweens.To<float>(p.Get(), p.Set(), 10.0f, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
    frames.Step(0.25);
    p.value = 4;  // changed during the delay: the tween starts from here
    frames.Step(0.25);
    // The delay ends exactly here, so the tween starts from 4 with no time played. Half a second
    // later it is midway between 4 and 10.
    EXPECT_EQ(p.value, 4.0f);
    frames.Step(0.5);
    EXPECT_FLOAT_EQ(p.value, 7.0f);
    frames.Step(0.5);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_TRUE(tween.IsCompleted());
}

TEST(Tween, MadeBeforeTheManagersTurnShowsItsStartInThatFrame) {
    // A row of the board fill starts i * 0.08 s after the pass: the fourth row (0.24 s of
    // delay, 0.1 s of fade) ends exactly at 0.34 s, not a frame later for rounding.
    TweenLoop frames;
    FloatProperty p;
    auto row = frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, 0.1).SetDelay(3 * 0.08);
    frames.Step(0.17);
    frames.Step(0.17);
    EXPECT_TRUE(row.IsCompleted());
    EXPECT_EQ(p.value, 1.0f);
}

TEST(Tween, MadeDuringAFrameCountsFromThatFramesTime) {
    TweenLoop frames;
    // This second passes before the tween exists and must not count towards it. If it did, the
    // tween would be finished after the next step.
    frames.Step(1.0);
    FloatProperty p;
    frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, 1.0).SetEase(Ease::Linear);
    frames.Step(0.5);
    EXPECT_FLOAT_EQ(p.value, 0.5f);
}

TEST(Tween, ZeroDurationSetsTheEndOnTheNextTurn) {
    TweenLoop frames;
    FloatProperty p{3};
    auto tween = frames.tweens.To<float>(p.Get(), p.Set(), 8.0f, 0.0);
    // Even with no duration, nothing is written until the manager's next turn.
    EXPECT_EQ(p.value, 3.0f);
    frames.Step(0.016);
    EXPECT_EQ(p.value, 8.0f);
    EXPECT_TRUE(tween.IsCompleted());
    EXPECT_EQ(frames.tweens.Count(), 0u);
}

TEST(Tween, RestartLoopsJumpBackToTheStart) {
    TweenLoop frames;
    FloatProperty p;
    auto tween = frames.tweens.To<float>(p.Get(), p.Set(), 10.0f, 1.0)
                     .SetEase(Ease::Linear)
                     .SetLoops(3, LoopType::Restart);
    // Steps of half a pass land on the boundaries as well. At 1 s and 2 s the next pass has
    // already begun, so the value reads 0 and not 10, and the last pass alone stays on 10.
    const std::vector<float> expected{5, 0, 5, 0, 5, 10};
    for (float e : expected) {
        frames.Step(0.5);
        EXPECT_FLOAT_EQ(p.value, e);
    }
    EXPECT_TRUE(tween.IsCompleted());
}

TEST(Tween, YoyoLoopsPlayEveryOtherPassBackwardsWithTheCurveMirrored) {
    TweenLoop frames;
    FloatProperty p;
    frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, 1.0)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    frames.Step(0.25);
    EXPECT_FLOAT_EQ(p.value, 0.0625f);
    frames.Step(1.0);  // a quarter into the way back
    // The way back replays the forward curve in reverse: a quarter into it is the forward position
    // at 0.75, and 0.75 * 0.75 = 0.5625. Easing the return afresh would give 1 - 0.0625 = 0.9375.
    EXPECT_FLOAT_EQ(p.value, 0.5625f);
    frames.Step(0.75);
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_EQ(frames.tweens.Count(), 0u);
}

TEST(Tween, InfiniteLoopsNeverComplete) {
    TweenLoop frames;
    FloatProperty p;
    auto tween = frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, 0.5)
                     .SetEase(Ease::Linear)
                     .SetLoops(engine::tween::kInfiniteLoops, LoopType::Yoyo);
    // 100 s make 200 passes of 0.5 s. That is an even number, so the next pass runs forwards from
    // 0 and is halfway after another 0.25 s.
    frames.Steps(1000, 0.1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsCompleted());
    frames.Step(0.25);
    EXPECT_FLOAT_EQ(p.value, 0.5f);
}

TEST(Tween, WholeNumbersRoundToTheNearest) {
    // The score roll-up writes each step of an int tween to its label.
    TweenLoop frames;
    // The setter overwrites the number that the getter reads, so the start must be read once. The
    // 25 points are then spread over five frames as 5 each. Rounding to the nearest matters
    // because truncation would turn a result just below 105 into 104.
    int score = 95;
    std::vector<int> shown;
    frames.tweens
        .To<int>([&] { return score; },
                 [&](int v) {
                     score = v;
                     shown.push_back(v);
                 },
                 120, 0.5)
        .SetEase(Ease::Linear);
    frames.Steps(5, 0.1);
    EXPECT_EQ(shown, (std::vector<int>{100, 105, 110, 115, 120}));
}

TEST(Tween, SnappingMovesInWholeUnits) {
    TweenLoop frames;
    Vector2 pos{0, 0};
    frames.tweens
        .To<Vector2>([&] { return pos; }, [&](Vector2 v) { pos = v; }, Vector2{10, -3}, 1.0)
        .SetEase(Ease::Linear)
        .SetSnapping();
    // The exact position is (3.3, -0.99). Each component is rounded to the nearest whole number on
    // its own, and -0.99 becomes -1, not 0.
    frames.Step(0.33);
    EXPECT_EQ(pos, (Vector2{3, -1}));
}

TEST(Tween, RelativeEndIsAnOffsetFromTheStart) {
    TweenLoop frames;
    Vector2 pos{100, 50};
    frames.tweens
        .To<Vector2>([&] { return pos; }, [&](Vector2 v) { pos = v; }, Vector2{10, -10}, 1.0)
        .SetRelative();
    frames.Step(1.0);
    // The end given is added to the start in each component: 100 + 10 and 50 - 10.
    EXPECT_EQ(pos, (Vector2{110, 40}));
}

TEST(Tween, FromOverridesThePropertysValue) {
    TweenLoop frames;
    // Already equal to the target, so without SetFrom there would be nothing to animate. With it
    // the tween runs from 0.8 to 1 and is at 0.9 halfway.
    float scale = 1;
    frames.tweens.To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 0.5)
        .SetFrom(0.8f)
        .SetEase(Ease::Linear);
    frames.Step(0.25);
    EXPECT_FLOAT_EQ(scale, 0.9f);
}

TEST(Tween, FromToNeedsNoGetter) {
    TweenLoop frames;
    Color tint{};
    frames.tweens
        .FromTo<Color>([&](Color c) { tint = c; }, Color{1, 1, 1, 1}, Color{0.8f, 0.8f, 0.8f, 0},
                       1.0)
        .SetEase(Ease::Linear);
    frames.Step(0.5);
    // Each channel is blended separately: red is midway between 1 and 0.8, and alpha midway
    // between 1 and 0.
    EXPECT_FLOAT_EQ(tint.r, 0.9f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
}

TEST(Tween, AngleTurnsTheShortWayRound) {
    struct Case {
        float from, to, halfway;
    };
    // The difference is brought to at most half a turn before it is played. From 170 to -170 it is
    // -340, which becomes +20, so halfway is 180. From 10 to 350 it becomes -20, which passes
    // through 0. The values written are not wrapped, hence -180 in the second case, and 540 is
    // treated as 180.
    for (const Case c : {Case{170, -170, 180}, Case{-170, 170, -180}, Case{10, 350, 0},
                         Case{0, 90, 45}, Case{0, 540, 90}}) {
        TweenLoop frames;
        float angle = c.from;
        frames.tweens.ToAngle([&] { return angle; }, [&](float v) { angle = v; }, c.to, 1.0)
            .SetEase(Ease::Linear);
        frames.Step(0.5);
        EXPECT_FLOAT_EQ(angle, c.halfway) << c.from << " -> " << c.to;
    }
}

TEST(Tween, ScaledTweensFollowTheTimeScaleAndUnscaledOnesTheClock) {
    TweenLoop frames;
    FloatProperty scaled, unscaled;
    frames.tweens.To<float>(scaled.Get(), scaled.Set(), 1.0f, 1.0).SetEase(Ease::Linear);
    frames.tweens.To<float>(unscaled.Get(), unscaled.Set(), 1.0f, 1.0)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    frames.frames.loop.SetTimeScale(0.5);
    // At half speed the 0.5 s frame gives the scaled tween 0.25 s and the unscaled one the full
    // 0.5 s. With the scale at 0 the first stands still while the second reaches its end.
    frames.Step(0.5);
    EXPECT_FLOAT_EQ(scaled.value, 0.25f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    frames.frames.loop.SetTimeScale(0);
    frames.Step(0.5);
    EXPECT_FLOAT_EQ(scaled.value, 0.25f);
    EXPECT_EQ(unscaled.value, 1.0f);
}

TEST(Tween, SettingUpAfterTheStartIsRefused) {
    TweenLoop frames;
    FloatProperty p;
    auto tween = frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, 1.0);
    // The first turn starts the tween. Delay, loops and start value are then fixed, while the ease
    // may still be changed.
    frames.Step(0.1);
    EXPECT_THROW(tween.SetDelay(1), std::logic_error);
    EXPECT_THROW(tween.SetLoops(2), std::logic_error);
    EXPECT_THROW(tween.SetFrom(0.5f), std::logic_error);
    EXPECT_NO_THROW(tween.SetEase(Ease::Linear));
}

TEST(Tween, BadArgumentsAreRefused) {
    TweenLoop frames;
    FloatProperty p;
    // A missing setter and a duration that is not a number are refused when the tween is made, not
    // at its first step.
    EXPECT_THROW(frames.tweens.To<float>(p.Get(), nullptr, 1.0f, 1.0), std::invalid_argument);
    EXPECT_THROW(frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, std::nan("")),
                 std::invalid_argument);
    auto fresh = frames.tweens.To<float>(p.Get(), p.Set(), 1.0f, 1.0);
    EXPECT_THROW(fresh.SetLoops(-2), std::invalid_argument);
    // A handle that refers to no tween can be asked for its state and killed without effect, but
    // setting it up throws.
    engine::tween::TweenHandle none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_NO_THROW(none.Kill());
    EXPECT_THROW(none.SetDelay(1), std::logic_error);
}
