/*
 * Moves a value along straight lines between random offsets around an origin. The constructor
 * draws all offsets, OnBegin reads the origin, and Render picks the two offsets around the current
 * progress and writes origin plus their blend. As the first and last offsets are zero, the shake
 * starts and ends at the origin.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "engine/core/DurationConversion.h"
#include "engine/tween/TweenTraits.h"

namespace engine::tween {

namespace {

std::vector<Vector3> DrawSwings(const ShakeSettings& settings, Random& random) {
    const double perSecond = std::max(settings.vibrato, 0) * std::max(settings.duration, 0.0);
    // 10 swings per second for 1 s give 10 segments and 11 points; at least 2 segments leave one
    // swing even in a very short shake.
    const int segments = std::max(2, static_cast<int>(std::lround(perSecond)));
    const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    std::vector<Vector3> swings;
    swings.reserve(static_cast<std::size_t>(segments) + 1);
    swings.push_back({});
    float angle = random.RangeFloat(0, 360);
    for (int i = 1; i < segments; ++i) {
        // With 4 segments the sizes are 0.75, 0.5 and 0.25.
        const float size = settings.fadeOut
                               ? static_cast<float>(segments - i) / static_cast<float>(segments)
                               : 1.0f;
        const float radians = angle * std::numbers::pi_v<float> / 180;
        // The z value is drawn even at strength 0, so x and y for a given seed do not depend on
        // the z strength.
        swings.push_back({std::cos(radians) * settings.strength.x * size,
                          std::sin(radians) * settings.strength.y * size,
                          random.RangeFloat(-1, 1) * settings.strength.z * size});
        // Roughly back the way it came, so the swings go to and fro.
        angle = std::fmod(angle + 180 + random.RangeFloat(-randomness, randomness), 360.0f);
    }
    swings.push_back({});
    return swings;
}

}  // namespace

ShakeTween::ShakeTween(Getter getter, Setter setter, const ShakeSettings& settings, Random& random)
    : Tween(FromSeconds(settings.duration), Ease::Linear),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      snapping_(settings.snapping) {
    if (!getter_ || !setter_) throw std::invalid_argument("ShakeTween - no getter or setter");
    if (settings.seed) {
        // A seeded shake leaves the shared generator where it was.
        Random own(*settings.seed);
        swings_ = DrawSwings(settings, own);
    } else {
        swings_ = DrawSwings(settings, random);
    }
}

void ShakeTween::OnBegin() {
    // Read only now, after any delay, so the shake centres on where the object has got to.
    origin_ = getter_();
}

void ShakeTween::Render(double progress) {
    if (!setter_) return;
    // An ease such as OutBack goes beyond 1, which would otherwise reach past the last swing.
    const double clamped = std::clamp(progress, 0.0, 1.0);
    const auto segments = static_cast<double>(swings_.size() - 1);
    const double along = clamped * segments;
    // With 10 segments, progress 0.25 gives 2.5: halfway from swing 2 to swing 3. At progress 1
    // the limit keeps the last pair, with a blend of 1.
    const auto i = std::min(static_cast<std::size_t>(along), swings_.size() - 2);
    const Vector3 offset =
        Interpolate(swings_[i], swings_[i + 1], along - static_cast<double>(i), false);
    const Vector3 value = origin_ + offset;
    setter_(snapping_ ? Snapped(value) : value);
}

void ShakeTween::ReleaseCaptures() {
    Tween::ReleaseCaptures();
    getter_ = nullptr;
    setter_ = nullptr;
}

}  // namespace engine::tween
