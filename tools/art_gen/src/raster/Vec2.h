/*
 * Small value types for 2D geometry: a vector with arithmetic by component, free functions for its
 * products, length and turning, and a box held as two corners. Results come back as new values,
 * apart from += which changes its left operand, so calls can be chained in expressions. With y
 * pointing down, a positive angle turns clockwise on screen in both rotate and polar.
 */
#pragma once

#include <cmath>

namespace artgen {

// Positions are in pixels with y pointing down, like the images they address.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies clockwise of a on screen: (1, 0) with (0, 1) gives 1.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline Vec2 normalize(Vec2 v) {
    const float len = length(v);
    // A zero vector stays zero instead of being divided by its length, so callers get no NaN from
    // it.
    return len > 0.0f ? v / len : Vec2{};
}
inline Vec2 abs(Vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
inline Vec2 max(Vec2 v, float m) {
    return {std::fmax(v.x, m), std::fmax(v.y, m)};
}
inline Vec2 rotate(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A point on a circle, angle 0 pointing up and growing clockwise on screen, as icons are drawn.
inline Vec2 polar(Vec2 centre, float radius, float radians) {
    return {centre.x + radius * std::sin(radians), centre.y - radius * std::cos(radians)};
}

inline constexpr float kPi = 3.14159265358979323846f;

// Axis-aligned box, half-open in spirit: [x0, x1) x [y0, y1).
struct Box {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Box moved(Vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
    // A default Box counts as a point at the origin, so uniting with one stretches the result to
    // (0, 0).
    Box unite(const Box& o) const {
        return {std::fmin(x0, o.x0), std::fmin(y0, o.y0), std::fmax(x1, o.x1), std::fmax(y1, o.y1)};
    }
    // Boxes that are apart give a negative size, not an empty box: x spans 0..10 and 20..30 give
    // x0 = 20, x1 = 10, width -10.
    Box intersect(const Box& o) const {
        return {std::fmax(x0, o.x0), std::fmax(y0, o.y0), std::fmin(x1, o.x1), std::fmin(y1, o.y1)};
    }
};

}  // namespace artgen
