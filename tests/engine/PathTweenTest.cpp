/*
 * Checks a smooth curve through waypoints, first alone and then as the track of a tween. PointAt
 * takes a fraction of the path's length, not of its waypoint count, and the tween feeds it the
 * eased time. The last test compares the tween's output with a path built from the same points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"
#include "support/TweenLoop.h"

using engine::Vector2;
using engine::Vector3;
using engine::tween::CatmullRomPath;
using engine::tween::Ease;
using test_support::TweenLoop;

namespace {

float Distance(Vector3 a, Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

}  // namespace

TEST(CatmullRomPath, StartsAndEndsExactlyOnTheEndWaypoints) {
    const CatmullRomPath path({{0, 0, 0}, {1, -1, 0}, {300, 400, 0}});
    EXPECT_EQ(path.PointAt(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(path.PointAt(1), (Vector3{300, 400, 0}));
    // Fractions outside 0 to 1 are clamped to the end waypoints.
    EXPECT_EQ(path.PointAt(-0.5), (Vector3{0, 0, 0}));
    EXPECT_EQ(path.PointAt(1.5), (Vector3{300, 400, 0}));
}

TEST(CatmullRomPath, PassesThroughTheMiddleWaypoints) {
    const CatmullRomPath path({{0, 0, 0}, {100, 100, 0}, {200, 0, 0}}, 50);
    float nearest = 1e9f;
    // The path is at least 283 long, so samples lie roughly 0.3 apart and one must come well
    // within 0.5 of the waypoint.
    for (int i = 0; i <= 1000; ++i)
        nearest = std::min(nearest, Distance(path.PointAt(i / 1000.0), {100, 100, 0}));
    EXPECT_LT(nearest, 0.5f);
}

TEST(CatmullRomPath, IsWalkedAtAnEvenSpeed) {
    // Segments of very different lengths: by curve parameter the walk would crawl along the
    // short one and rush along the long one; by distance equal steps cover equal stretches.
    const CatmullRomPath path({{0, 0, 0}, {40, 0, 0}, {300, 300, 0}, {900, 300, 0}}, 50);
    constexpr int kSteps = 20, kFine = 20;
    const float step = path.Length() / kSteps;
    for (int k = 0; k < kSteps; ++k) {
        float walked = 0;
        for (int f = 0; f < kFine; ++f) {
            // Short chords are summed because one chord across a bend would come out too short.
            // For k = 3 and f = 5 this is (3 + 0.25) / 20 = 0.1625.
            const double at = (k + double(f) / kFine) / kSteps;
            walked += Distance(path.PointAt(at), path.PointAt(at + 1.0 / (kSteps * kFine)));
        }
        EXPECT_NEAR(walked, step, step * 0.02f) << k;
    }
}

TEST(CatmullRomPath, OneWaypointStaysPutAndNoneIsRefused) {
    const CatmullRomPath path({{4, 5, 6}});
    EXPECT_EQ(path.PointAt(0.5), (Vector3{4, 5, 6}));
    EXPECT_THROW(CatmullRomPath({}), std::invalid_argument);
    EXPECT_THROW(CatmullRomPath({{0, 0, 0}, {1, 1, 1}}, 0), std::invalid_argument);
}

TEST(PathTween, FollowsThePathInItsTimeWithItsEase) {
    // A goal flying into its slot: three points, half a second, in-out-quad.
    TweenLoop frames;
    Vector2 at{};
    const std::vector<Vector2> waypoints{{0, 0}, {1, -1}, {400, 300}};
    auto flight =
        frames.tweens.Path([&](Vector2 v) { at = v; }, waypoints, 0.5).SetEase(Ease::InOutQuad);
    const CatmullRomPath path({{0, 0, 0}, {1, -1, 0}, {400, 300, 0}});
    // A quarter of the half second has passed, and in-out-quad turns 0.25 into 2 * 0.25 * 0.25 =
    // 0.125, which merely happens to equal the seconds stepped.
    frames.Step(0.125);
    const Vector3 expected = path.PointAt(0.125);  // in-out-quad at a quarter
    EXPECT_NEAR(at.x, expected.x, 1e-3);
    EXPECT_NEAR(at.y, expected.y, 1e-3);
    // 0.125 and 0.375 add up to exactly 0.5 in binary, so the tween lands on its end.
    frames.Step(0.375);
    EXPECT_EQ(at, (Vector2{400, 300}));
    EXPECT_TRUE(flight.IsCompleted());
}
