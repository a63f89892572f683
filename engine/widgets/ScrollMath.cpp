/*
 * Computes where scrolled content belongs along one axis, and how overshoot and speed fade,
 * keeping no state. OffsetIntoView and ContentMinFor share one resting formula for content shorter
 * than the view, so they must change together. BoundsInSpace reduces a rectangle to the box such
 * spans are read from.
 */
#include "engine/widgets/ScrollMath.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {

namespace scroll {

namespace {
// How stiff the band is: pulling a whole view past the edge shows a third of a view.
constexpr float kBandStiffness = 0.55f;
// exp(-4.6) is 1 percent: the spring has done its work in `elasticity` seconds.
constexpr double kSpringRate = 4.6;
constexpr float kSpringSnap = 0.5f;
constexpr float kStopSpeed = 1;
}  // namespace

float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 1000, pulling 100 gives 0.055 here and shows about 52.
    const float pulled = std::abs(overshoot) * kBandStiffness / viewSize;
    return std::copysign((1 - 1 / (pulled + 1)) * viewSize, overshoot);
}

float OffsetIntoView(float contentMin, float contentSize, float viewMin, float viewSize,
                     float pivot) {
    // Content of 300 in a view of 500 at 0 with pivot 1 gets its low edge at 200, so the high
    // edges meet.
    if (contentSize <= viewSize) return viewMin + (viewSize - contentSize) * pivot - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    const float contentMax = contentMin + contentSize, viewMax = viewMin + viewSize;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

float NormalizedPosition(float contentMin, float contentSize, float viewMin, float viewSize) {
    const float room = contentSize - viewSize;
    if (room <= 0) return 0;
    return (viewMin - contentMin) / room;
}

float ContentMinFor(float normalized, float contentSize, float viewMin, float viewSize,
                    float pivot) {
    const float room = contentSize - viewSize;
    if (room <= 0) return viewMin + (viewSize - contentSize) * pivot;
    return viewMin - normalized * room;
}

float SpringBack(float offset, double dt, double elasticity) {
    if (elasticity <= 0) return 0;
    // Exponential decay comes out the same however the time is split into frames, apart from the
    // snap.
    const float left = offset * static_cast<float>(std::exp(-kSpringRate * dt / elasticity));
    return std::abs(left) < kSpringSnap ? 0 : left;
}

float Decelerate(float velocity, double dt, float rate) {
    // The clamp keeps a rate above 1 from speeding the glide up. At 0.135 a speed of 1000 is 135
    // after one second.
    const float left = velocity * static_cast<float>(std::pow(std::clamp(rate, 0.0f, 1.0f), dt));
    return std::abs(left) < kStopSpeed ? 0 : left;
}

}  // namespace scroll

Rect BoundsInSpace(const RectTransform& rect, const RectTransform* space) {
    const auto corners = rect.GetWorldCorners();
    Vector2 min{}, max{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 p = space ? space->InverseTransformPoint(corners[i]).XY() : corners[i].XY();
        // The first corner seeds both ends; otherwise the zero start would pull the origin into
        // the box.
        min = i == 0 ? p : Vector2{std::min(min.x, p.x), std::min(min.y, p.y)};
        max = i == 0 ? p : Vector2{std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

}  // namespace engine
