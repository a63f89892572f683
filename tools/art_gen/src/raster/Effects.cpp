#include "raster/Effects.h"

#include <algorithm>
#include <cmath>

#include "raster/Blur.h"

namespace artgen {

namespace {

// The pixels an effect can touch: a shape's bounds grown by the effect's reach, clipped to
// the image. Effects work on masks of this size only, so that a small shadow on a large
// canvas costs what the shadow covers, not what the canvas does.
struct Region {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

Region regionAround(const Box& b, float reach, const Image& img) {
    const Box g = b.grown(reach).intersect(img.bounds());
    const int x0 = std::max(0, static_cast<int>(std::floor(g.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(g.y0)));
    const int x1 = std::min(img.width(), static_cast<int>(std::ceil(g.x1)));
    const int y1 = std::min(img.height(), static_cast<int>(std::ceil(g.y1)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Like regionAround, but free to reach past the image's edge: what lies beyond the edge
// still counts as outside the shape.
Region unclippedRegion(const Box& b, float reach, const Image& img) {
    const Box inImage = b.intersect(img.bounds());
    if (inImage.width() <= 0.0f || inImage.height() <= 0.0f) return {};
    const Box g = inImage.grown(reach);
    const int x0 = static_cast<int>(std::floor(g.x0));
    const int y0 = static_cast<int>(std::floor(g.y0));
    return {x0, y0, static_cast<int>(std::ceil(g.x1)) - x0, static_cast<int>(std::ceil(g.y1)) - y0};
}

Mask rasterizeIn(const Shape& s, const Region& r) {
    return rasterize(shapes::translate(s, {-static_cast<float>(r.x), -static_cast<float>(r.y)}),
                     r.w, r.h);
}

}  // namespace

void softShape(Image& img, const Shape& shape, const SoftStyle& style) {
    const Shape moved = shapes::offset(shapes::translate(shape, style.offset), style.spread);
    const Region r = regionAround(moved.bounds, style.blur * 3.0f + 2.0f, img);
    if (r.w == 0 || r.h == 0) return;
    Mask m = rasterizeIn(moved, r);
    blur(m, style.blur);
    fill(img, m, r.x, r.y, Paint::solid(style.color), {style.blend, 1.0f, 1.0f});
}

void softMask(Image& img, const Mask& mask, int x, int y, const SoftStyle& style) {
    // Room for the blur to spread inside the mask copy, then placed with its offset.
    const int pad = static_cast<int>(std::ceil(style.blur * 3.0f)) + 1;
    Mask m(mask.width() + 2 * pad, mask.height() + 2 * pad);
    for (int my = 0; my < mask.height(); ++my) {
        for (int mx = 0; mx < mask.width(); ++mx)
            m.at(mx + pad, my + pad) = mask.at(mx, my);
    }
    blur(m, style.blur);
    fill(img, m, x - pad + static_cast<int>(std::lround(style.offset.x)),
         y - pad + static_cast<int>(std::lround(style.offset.y)), Paint::solid(style.color),
         {style.blend, 1.0f, 1.0f});
}

void bevel(Image& img, const Shape& shape, const BevelStyle& style) {
    const Vec2 l2 = normalize(style.light);
    // The light stands 45 degrees above the surface; a flat part shades to zero.
    const float lz = 1.0f;
    const float lnorm = std::sqrt(1.0f + lz * lz);
    const Vec2 lxy = l2 / lnorm;
    const float lzn = lz / lnorm;
    const Box b = shape.bounds.grown(1.0f).intersect(img.bounds());
    for (int y = std::max(0, static_cast<int>(b.y0));
         y < std::min(img.height(), static_cast<int>(b.y1) + 1); ++y) {
        for (int x = std::max(0, static_cast<int>(b.x0));
             x < std::min(img.width(), static_cast<int>(b.x1) + 1); ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float d = shape(p);
            const float cov = coverage(d);
            if (cov <= 0.0f) continue;
            const float depth = std::max(-d, 0.0f) / style.width;
            if (depth >= 1.0f) continue;
            const float e = 0.5f;
            const Vec2 g = normalize({shape(p + Vec2{e, 0}) - shape(p - Vec2{e, 0}),
                                      shape(p + Vec2{0, e}) - shape(p - Vec2{0, e})});
            // Slope of a quarter-round rim: steep at the edge, flat at full depth.
            const float slope = 1.6f * std::cos(depth * kPi * 0.5f);
            const float nlen = std::sqrt(slope * slope + 1.0f);
            const float shadeValue = (dot(g * slope, lxy) + lzn) / nlen - lzn;
            if (shadeValue > 0.0f) {
                const float k = std::min(1.0f, shadeValue * style.highlightStrength * 2.0f) * cov;
                img.blend(x, y, style.highlight.premultiplied() * k, Blend::Atop);
            } else {
                const float k = std::min(1.0f, -shadeValue * style.shadeStrength * 2.0f) * cov;
                img.blend(x, y, style.shade.premultiplied() * k, Blend::Atop);
            }
        }
    }
}

void innerShadow(Image& img, const Shape& shape, const SoftStyle& style) {
    // Shadow of everything outside the shape, moved and blurred, seen only inside it. The
    // region reaches far enough past the shape that its own edge never shows in the blur.
    const float reach = style.blur * 3.0f +
                        std::max(std::fabs(style.offset.x), std::fabs(style.offset.y)) +
                        style.spread + 2.0f;
    const Region r = unclippedRegion(shape.bounds, reach, img);
    if (r.w <= 0 || r.h <= 0) return;
    const Shape moved = shapes::offset(shapes::translate(shape, style.offset), -style.spread);
    const Shape outside{[d = moved.distance](Vec2 p) { return -d(p); },
                        Box{-1e6f, -1e6f, 1e6f, 1e6f}};
    Mask m = rasterizeIn(outside, r);
    blur(m, style.blur);
    const Mask inside = rasterizeIn(shape, r);
    for (std::size_t i = 0; i < m.values().size(); ++i)
        m.values()[i] *= inside.values()[i];
    fill(img, m, r.x, r.y, Paint::solid(style.color), {Blend::Atop, 1.0f, 1.0f});
}

void innerGlow(Image& img, const Shape& shape, float width, const Color& color, Blend blend) {
    const Box b = shape.bounds.grown(1.0f).intersect(img.bounds());
    const Rgba c = color.premultiplied();
    for (int y = std::max(0, static_cast<int>(b.y0));
         y < std::min(img.height(), static_cast<int>(b.y1) + 1); ++y) {
        for (int x = std::max(0, static_cast<int>(b.x0));
             x < std::min(img.width(), static_cast<int>(b.x1) + 1); ++x) {
            const float d = shape({x + 0.5f, y + 0.5f});
            const float cov = coverage(d);
            if (cov <= 0.0f) continue;
            const float t = 1.0f - std::clamp(-d / width, 0.0f, 1.0f);
            const float k = t * t * cov;
            if (k > 0.0f) img.blend(x, y, c * k, blend);
        }
    }
}

}  // namespace artgen
