/*
 * Evaluates quadratic and cubic Bezier curves as weighted sums of their control points, and
 * samples the quadratic one at even steps of t.
 */
#include "app_shell/utility/PathUtils.h"

namespace ZQ::Move {

namespace {

engine::Vector2 Scaled(engine::Vector2 v, float k) {
    return {v.x * k, v.y * k};
}
engine::Vector2 Sum(engine::Vector2 a, engine::Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}

}  // namespace

engine::Vector2 PathUtils::Bezier2(engine::Vector2 start, engine::Vector2 control,
                                   engine::Vector2 end, float t) {
    const float u = 1.0f - t;
    // The three weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return Sum(Sum(Scaled(start, u * u), Scaled(control, 2.0f * t * u)), Scaled(end, t * t));
}

engine::Vector2 PathUtils::Bezier3(engine::Vector2 start, engine::Vector2 c1, engine::Vector2 c2,
                                   engine::Vector2 end, float t) {
    const float u = 1.0f - t;
    return Sum(Sum(Scaled(start, u * u * u), Scaled(c1, 3.0f * t * u * u)),
               Sum(Scaled(c2, 3.0f * t * t * u), Scaled(end, t * t * t)));
}

std::vector<engine::Vector2> PathUtils::Bezier2Path(int pointCount, engine::Vector2 start,
                                                    engine::Vector2 control, engine::Vector2 end) {
    std::vector<engine::Vector2> points;
    // Checked before reserve, where a negative count would be cast to a huge size.
    if (pointCount < 1) return points;
    points.reserve(static_cast<std::size_t>(pointCount));
    for (int k = 0; k < pointCount; ++k) {
        // For pointCount 4, t runs 0.25, 0.5, 0.75, 1; the last division is exact, so the path
        // finishes on `end` itself.
        const float t = static_cast<float>(k + 1) / static_cast<float>(pointCount);
        points.push_back(Bezier2(start, control, end, t));
    }
    return points;
}

}  // namespace ZQ::Move
