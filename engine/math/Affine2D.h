#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

// A 2D affine map: p' = [a c; b d] p + (tx, ty). Local-to-parent maps of scene objects are
// translate * rotate * scale; their products give local-to-world.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Identity() { return {}; }
    static Affine2D Trs(Vector2 translation, float rotationDegrees, Vector2 scale) {
        const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x,  -sn * scale.y,
                cs * scale.y, translation.x, translation.y};
    }

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Directions ignore the translation.
    constexpr Vector2 ApplyVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }

    // (this * o) applies o first.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    constexpr float Determinant() const { return a * d - b * c; }

    // None when the map flattens the plane (a zero scale somewhere up the chain): such a map
    // has no inverse, and making one up would hand callers infinite or NaN positions.
    std::optional<Affine2D> Inverse() const {
        const float det = Determinant();
        if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
        const float inv = 1.0f / det;
        const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
