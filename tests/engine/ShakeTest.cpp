/*
 * Checks the path a shake takes: repeatable by seed, bounded by its strength and, when it fades
 * out, back at its start. Some tests play a shake to its end through Record and look at the
 * position after each frame. Others read the list of swings from the tween itself, before a frame
 * has run. Light and Strong supply the settings, which tests copy and change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "support/TweenLoop.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::ShakeSettings;
using test_support::TweenLoop;

namespace {

float Length(Vector2 v) {
    return std::hypot(v.x, v.y);
}

// The anchored positions a shake goes through, one per frame, until it ends.
std::vector<Vector2> Record(TweenLoop& frames, Vector2 start, const ShakeSettings& settings,
                            double frame = 1.0 / 60) {
    // The shake reads and writes this local by reference, so it must outlive the tween. Looping
    // until the shake is inactive ensures that.
    Vector2 anchor = start;
    auto shake =
        frames.tweens.Shake([&] { return anchor; }, [&](Vector2 v) { anchor = v; }, settings);
    std::vector<Vector2> seen;
    while (shake.IsActive()) {
        frames.Step(frame);
        // Stored after the step, so the last entry is the resting position and the start itself is
        // not recorded.
        seen.push_back(anchor);
    }
    return seen;
}

// The board's light shake.
ShakeSettings Light() {
    ShakeSettings s;
    // The strength is set for each axis; z stays 0 to keep the shake in the plane.
    s.duration = 0.35;
    s.strength = {5, 5, 0};
    s.vibrato = 15;
    s.randomness = 10;
    return s;
}

// The board's strong shake.
ShakeSettings Strong() {
    ShakeSettings s;
    s.duration = 0.5;
    s.strength = {10, 10, 0};
    s.vibrato = 20;
    s.randomness = 15;
    return s;
}

}  // namespace

TEST(Shake, TheSameSeedShakesTheSameWay) {
    // The argument seeds the loop's generator. Equal seeds must give exactly equal floats, as the
    // lists are compared without a tolerance.
    TweenLoop a(42), b(42), c(43);
    const auto first = Record(a, {10, 20}, Light());
    EXPECT_EQ(first, Record(b, {10, 20}, Light()));
    EXPECT_NE(first, Record(c, {10, 20}, Light()));
}

TEST(Shake, AnOwnSeedRepeatsWhateverTheManagerDrewBefore) {
    TweenLoop a, b;
    ShakeSettings seeded = Light();
    seeded.seed = 7;
    // Without this extra shake both generators would be in the same state, and the test would pass
    // even if the shake's own seed were ignored.
    Record(b, {}, Light());  // b's own generator has moved on
    EXPECT_EQ(Record(a, {}, seeded), Record(b, {}, seeded));
}

TEST(Shake, FadingOutEndsExactlyWhereItBegan) {
    TweenLoop frames;
    const Vector2 start{100, -40};
    const auto seen = Record(frames, start, Light());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), start);
    EXPECT_NE(seen.front(), start);
    // 0.35 x 60 = 21, so the shake ends on the frame that reaches its duration.
    EXPECT_EQ(frames.frames.Frame(), 21);  // 0.35 s at 60 frames a second
}

TEST(Shake, SwingsShrinkToNothingWhenFadingOut) {
    TweenLoop frames;
    Vector3 at{};
    auto shake = frames.tweens.Shake([&] { return at; }, [&](Vector3 v) { at = v; }, Strong());
    // The cast is unchecked and relies on the handle holding a ShakeTween. No step has run yet, so
    // the swings are laid out in advance.
    const auto& swings = static_cast<const engine::tween::ShakeTween&>(*shake.Get()).Swings();
    ASSERT_EQ(swings.size(), 11u);  // 10 swings a half second, back at the origin at both ends
    EXPECT_EQ(swings.front(), Vector3{});
    EXPECT_EQ(swings.back(), Vector3{});
    for (std::size_t i = 1; i + 1 < swings.size(); ++i) {
        // The length falls in even parts: 9 at i = 1, 5 at i = 5, 1 at i = 9.
        const float expected = 10.0f * static_cast<float>(10 - i) / 10;
        EXPECT_NEAR(Length(swings[i].XY()), expected, 1e-4) << i;
    }
}

TEST(Shake, WithoutFadeOutEverySwingHasTheFullStrength) {
    TweenLoop frames;
    ShakeSettings s = Light();
    s.fadeOut = false;
    Vector2 at{};
    auto shake = frames.tweens.Shake([&] { return at; }, [&](Vector2 v) { at = v; }, s);
    const auto& swings = static_cast<const engine::tween::ShakeTween&>(*shake.Get()).Swings();
    // The two ends are left out. The length is 5 and not 5 times the root of 2, so equal axis
    // strengths act as a radius.
    for (std::size_t i = 1; i + 1 < swings.size(); ++i)
        EXPECT_NEAR(Length(swings[i].XY()), 5.0f, 1e-4) << i;
}

TEST(Shake, WithoutRandomnessItSwingsToAndFroOnOneLine) {
    TweenLoop frames;
    ShakeSettings s = Light();
    s.randomness = 0;
    Vector2 at{};
    auto shake = frames.tweens.Shake([&] { return at; }, [&](Vector2 v) { at = v; }, s);
    const auto& swings = static_cast<const engine::tween::ShakeTween&>(*shake.Get()).Swings();
    ASSERT_GE(swings.size(), 4u);
    // Stops one pair early, because the last point is left out as an end and a zero vector there
    // would give a dot product of 0.
    for (std::size_t i = 1; i + 2 < swings.size(); ++i) {
        const Vector3 a = swings[i], b = swings[i + 1];
        // Opposite directions: the cross product vanishes and the dot product is negative.
        EXPECT_NEAR(a.x * b.y - a.y * b.x, 0, 1e-3) << i;
        EXPECT_LT(a.x * b.x + a.y * b.y, 0) << i;
    }
}

TEST(Shake, NeverLeavesItsStrength) {
    TweenLoop frames;
    ShakeSettings s;
    s.duration = 1;
    s.strength = {3, 8, 0};
    s.vibrato = 30;
    // Starting from zero makes each position an offset. Short frames of 0.005 s also sample the
    // path between swings.
    for (Vector2 v : Record(frames, {}, s, 0.005)) {
        EXPECT_LE(std::abs(v.x), 3.0f + 1e-4);
        EXPECT_LE(std::abs(v.y), 8.0f + 1e-4);
    }
}

TEST(Shake, SnappingKeepsWholeUnits) {
    TweenLoop frames;
    ShakeSettings s = Light();
    s.snapping = true;
    // The start of 0.5 is deliberate input: the position itself must be whole, not just the offset
    // added to it.
    for (Vector2 v : Record(frames, {0.5f, 0}, s)) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
    }
}

TEST(Shake, ANewShakeAfterAKillStartsFromWhereTheFirstLeftOff) {
    // The screen puts the anchor back before shaking again; the shake itself starts from
    // wherever the anchor is when it begins.
    TweenLoop frames;
    Vector2 anchor{};
    auto first =
        frames.tweens.Shake([&] { return anchor; }, [&](Vector2 v) { anchor = v; }, Light());
    frames.Step(0.1);
    first.Kill();
    // The kill leaves the anchor displaced. Without this reset the second shake would return to
    // that place and not to zero.
    anchor = {};
    auto second =
        frames.tweens.Shake([&] { return anchor; }, [&](Vector2 v) { anchor = v; }, Light());
    while (second.IsActive())
        frames.Step(1.0 / 60);
    EXPECT_EQ(anchor, Vector2{});
}
