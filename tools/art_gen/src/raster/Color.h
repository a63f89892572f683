#pragma once

#include <cstdint>

namespace artgen {

// A premultiplied colour: the only form pixels are stored and blended in, so that
// blurs and gradients through transparent parts never pick up dark fringes.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Rgba operator+(const Rgba& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Rgba operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

// A colour as a designer writes it: straight (not premultiplied), components 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // 0xRRGGBB, the way palettes are written down.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }

    constexpr Rgba premultiplied() const { return {r * a, g * a, b * a, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr Rgba lerp(const Rgba& a, const Rgba& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

constexpr Color mix(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Tints keep the alpha: a lighter or darker shade of the same paint.
constexpr Color lighten(const Color& c, float t) {
    return mix(c, kWhite.withAlpha(c.a), t);
}
constexpr Color darken(const Color& c, float t) {
    return mix(c, kBlack.withAlpha(c.a), t);
}

// Straight colour back from a premultiplied pixel; transparent pixels give transparent black.
constexpr Color unpremultiply(const Rgba& p) {
    if (p.a <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

}  // namespace artgen
