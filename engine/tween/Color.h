#pragma once

namespace engine::tween {

// A colour with straight (not premultiplied) alpha, each channel 0..1. Like Vec2 and Vec3 a
// stand-in the scene's colour type may replace.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, float k) {
    return {x.r * k, x.g * k, x.b * k, x.a * k};
}

// Channel by channel, as a tint multiplies what it tints.
constexpr Color Modulate(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

}  // namespace engine::tween
