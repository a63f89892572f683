#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::tween {

// Whole units, for pixel-exact moves.
inline Vector2 Snapped(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 Snapped(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// How a value of each tweenable kind moves from a to b at progress t (t may leave 0..1 when
// an ease overshoots). Snapping rounds to whole units, for pixel-exact moves; whole numbers
// always round to the nearest, and colours ignore snapping.
inline float Interpolate(float a, float b, double t, bool snap) {
    const float v = a + (b - a) * static_cast<float>(t);
    return snap ? std::round(v) : v;
}

inline int Interpolate(int a, int b, double t, bool /*snap*/) {
    const double v = a + (static_cast<double>(b) - a) * t;
    return static_cast<int>(std::lround(v));
}

inline Vector2 Interpolate(Vector2 a, Vector2 b, double t, bool snap) {
    const Vector2 v = a + (b - a) * static_cast<float>(t);
    return snap ? Snapped(v) : v;
}

inline Vector3 Interpolate(Vector3 a, Vector3 b, double t, bool snap) {
    const Vector3 v = a + (b - a) * static_cast<float>(t);
    return snap ? Snapped(v) : v;
}

inline Color Interpolate(Color a, Color b, double t, bool /*snap*/) {
    return a + (b - a) * static_cast<float>(t);
}

// The turn from one angle to another the short way round, in degrees within (-180, 180].
inline float ShortestTurn(float fromDegrees, float toDegrees) {
    float turn = std::fmod(toDegrees - fromDegrees, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    return turn;
}

}  // namespace engine::tween
