#pragma once

#include <vector>

#include "raster/Color.h"
#include "raster/Vec2.h"

namespace artgen {

// How a source pixel meets the pixel already there (all in premultiplied form).
enum class Blend {
    Over,      // normal painting
    Behind,    // paints only where the image is still transparent: shadows after the fact
    Atop,      // paints only on what is there, keeping its alpha: shading inside a shape
    Screen,    // lightens: glows and gloss
    Multiply,  // darkens: shading that keeps the colour's hue
    Erase,     // cuts holes: the source alpha removes coverage
};

template <Blend M>
inline Rgba blendAs(const Rgba& d, const Rgba& s) {
    if constexpr (M == Blend::Over) {
        const float k = 1.0f - s.a;
        return {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    } else if constexpr (M == Blend::Behind) {
        const float k = 1.0f - d.a;
        return {d.r + s.r * k, d.g + s.g * k, d.b + s.b * k, d.a + s.a * k};
    } else if constexpr (M == Blend::Atop) {
        const float k = 1.0f - s.a;
        return {s.r * d.a + d.r * k, s.g * d.a + d.g * k, s.b * d.a + d.b * k, d.a};
    } else if constexpr (M == Blend::Screen) {
        return {s.r + d.r - s.r * d.r, s.g + d.g - s.g * d.g, s.b + d.b - s.b * d.b,
                s.a + d.a - s.a * d.a};
    } else if constexpr (M == Blend::Multiply) {
        const float ks = 1.0f - s.a;
        const float kd = 1.0f - d.a;
        return {s.r * d.r + s.r * kd + d.r * ks, s.g * d.g + s.g * kd + d.g * ks,
                s.b * d.b + s.b * kd + d.b * ks, s.a + d.a * ks};
    } else {
        const float k = 1.0f - s.a;
        return {d.r * k, d.g * k, d.b * k, d.a * k};
    }
}

inline Rgba blendPixel(const Rgba& d, const Rgba& s, Blend mode) {
    switch (mode) {
        case Blend::Over:
            return blendAs<Blend::Over>(d, s);
        case Blend::Behind:
            return blendAs<Blend::Behind>(d, s);
        case Blend::Atop:
            return blendAs<Blend::Atop>(d, s);
        case Blend::Screen:
            return blendAs<Blend::Screen>(d, s);
        case Blend::Multiply:
            return blendAs<Blend::Multiply>(d, s);
        case Blend::Erase:
            return blendAs<Blend::Erase>(d, s);
    }
    return d;
}

// Calls f.template operator()<M>() with the blend mode as a compile-time value, so that the
// per-pixel loops inside f carry no switch.
template <typename F>
decltype(auto) withBlend(Blend mode, F&& f) {
    switch (mode) {
        case Blend::Behind:
            return f.template operator()<Blend::Behind>();
        case Blend::Atop:
            return f.template operator()<Blend::Atop>();
        case Blend::Screen:
            return f.template operator()<Blend::Screen>();
        case Blend::Multiply:
            return f.template operator()<Blend::Multiply>();
        case Blend::Erase:
            return f.template operator()<Blend::Erase>();
        case Blend::Over:
            break;
    }
    return f.template operator()<Blend::Over>();
}

// A premultiplied float RGBA picture. Pixel (x, y) covers [x, x+1) x [y, y+1), so the
// centre of a pixel is at (x + 0.5, y + 0.5).
class Image {
  public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Box bounds() const {
        return {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    }

    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void blend(int x, int y, const Rgba& src, Blend mode) {
        at(x, y) = blendPixel(at(x, y), src, mode);
    }

    const std::vector<Rgba>& pixels() const { return pixels_; }

    // Draws another image with its top-left corner at (x, y), scaled by opacity.
    void draw(const Image& src, int x, int y, Blend mode = Blend::Over, float opacity = 1.0f);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// Area-averaged reduction to a smaller size (thumbnails and the review sheet).
Image downscale(const Image& src, int width, int height);

// The part of src inside [x, x+w) x [y, y+h); outside parts come out transparent.
Image crop(const Image& src, int x, int y, int w, int h);

// Smallest box holding every pixel whose alpha exceeds the threshold; empty when there is none.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
PixelBox opaqueBounds(const Image& img, float threshold = 1.0f / 512.0f);

}  // namespace artgen
