/*
 * Turns shapes, masks and paints into pixels: the paint at a pixel centre is scaled by coverage
 * and opacity, then blended into the image. Shape fills visit just the pixels near the shape's
 * bounds, so bounds that are too small cut the shape off. The blend mode is resolved once, outside
 * the loops.
 */
#include "raster/Fill.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

struct PixelRange {
    int x0, y0, x1, y1;
};

// The range is half-open and cut to the image. Bounds of 10.2 to 20.6 with margin 2 grow to 8.2 to
// 22.6 and give pixels 8 up to, but not including, 24. For bounds far off the image the end does
// not pass the start, so the loops do not run.
PixelRange clipRange(const Box& b, float margin, int width, int height) {
    const Box g = b.grown(margin);
    return {std::max(0, static_cast<int>(std::floor(g.x0))),
            std::max(0, static_cast<int>(std::floor(g.y0))),
            std::min(width, static_cast<int>(std::ceil(g.x1)) + 1),
            std::min(height, static_cast<int>(std::ceil(g.y1)) + 1)};
}

}  // namespace

void fill(Image& img, const Shape& shape, const Paint& paint, const FillStyle& style) {
    // The soft ramp ends feather / 2 outside the edge, so this margin holds all of it.
    const PixelRange r = clipRange(shape.bounds, style.feather + 1.0f, img.width(), img.height());
    withBlend(style.blend, [&]<Blend M>() {
        for (int y = r.y0; y < r.y1; ++y) {
            for (int x = r.x0; x < r.x1; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float c = coverage(shape(p), style.feather) * style.opacity;
                if (c <= 0.0f) continue;
                img.at(x, y) = blendAs<M>(img.at(x, y), paint.at(p) * c);
            }
        }
    });
}

void fill(Image& img, const Shape& shape, const Color& color, const FillStyle& style) {
    fill(img, shape, Paint::solid(color), style);
}

void fill(Image& img, const Paint& paint, const FillStyle& style) {
    withBlend(style.blend, [&]<Blend M>() {
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                img.at(x, y) =
                    blendAs<M>(img.at(x, y), paint.at({x + 0.5f, y + 0.5f}) * style.opacity);
            }
        }
    });
}

// The paint is sampled in image coordinates, so a gradient does not move with the mask. With x =
// -3, image column 0 reads mask column 3.
void fill(Image& img, const Mask& mask, int x, int y, const Paint& paint, const FillStyle& style) {
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(img.width(), x + mask.width());
    const int y1 = std::min(img.height(), y + mask.height());
    withBlend(style.blend, [&]<Blend M>() {
        for (int py = y0; py < y1; ++py) {
            for (int px = x0; px < x1; ++px) {
                const float c = mask.at(px - x, py - y) * style.opacity;
                if (c <= 0.0f) continue;
                img.at(px, py) = blendAs<M>(img.at(px, py), paint.at({px + 0.5f, py + 0.5f}) * c);
            }
        }
    });
}

// The shape is read in the mask's own coordinates; pixels outside the range keep the 0 that Mask
// starts with.
Mask rasterize(const Shape& shape, int width, int height, float feather) {
    Mask m(width, height);
    const PixelRange r = clipRange(shape.bounds, feather + 1.0f, width, height);
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            m.at(x, y) = coverage(shape({x + 0.5f, y + 0.5f}), feather);
        }
    }
    return m;
}

}  // namespace artgen
