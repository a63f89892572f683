/*
 * Builds solid and gradient paints and evaluates them at a point. The factories store stops as two
 * parallel arrays, sorted offsets and premultiplied colours; at() reduces a point to one position
 * t, and sampleStops looks t up in them. The lookup depends on that sorting.
 */
#include "raster/Paint.h"

#include <algorithm>
#include <utility>

namespace artgen {

Paint Paint::solid(const Color& c) {
    Paint p;
    p.kind_ = Kind::Solid;
    p.offsets_ = {0.0f};
    p.colors_ = {c.premultiplied()};
    return p;
}

namespace {

// The stable sort keeps stops with equal offsets in the order given, so two stops at 0.5 make a
// hard colour change there. Clamping after the sort cannot break the order.
void setStops(std::vector<ColorStop> stops, std::vector<float>& offsets,
              std::vector<Rgba>& colors) {
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ColorStop& l, const ColorStop& r) { return l.at < r.at; });
    for (const ColorStop& s : stops) {
        offsets.push_back(std::clamp(s.at, 0.0f, 1.0f));
        colors.push_back(s.color.premultiplied());
    }
}

}  // namespace

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.a_ = from;
    p.b_ = to;
    setStops(std::move(stops), p.offsets_, p.colors_);
    return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, const Color& first, const Color& last) {
    return linear(from, to, {{0.0f, first}, {1.0f, last}});
}

Paint Paint::radial(Vec2 centre, Vec2 radii, std::vector<ColorStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.a_ = centre;
    p.b_ = radii;
    setStops(std::move(stops), p.offsets_, p.colors_);
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    return radial(centre, {radius, radius}, std::move(stops));
}

Paint Paint::radial(Vec2 centre, float radius, const Color& inner, const Color& outer) {
    return radial(centre, {radius, radius}, {{0.0f, inner}, {1.0f, outer}});
}

Rgba Paint::sampleStops(float t) const {
    if (colors_.empty()) return {};
    if (t <= offsets_.front()) return colors_.front();
    if (t >= offsets_.back()) return colors_.back();
    for (std::size_t i = 1; i < offsets_.size(); ++i) {
        if (t <= offsets_[i]) {
            // The previous offset is below t here. With offsets 0, 0.5, 0.5 and 1, t = 0.5 gives
            // the first of the twin stops, while t = 0.6 blends the last pair with f = 0.2.
            const float span = offsets_[i] - offsets_[i - 1];
            const float f = span > 0.0f ? (t - offsets_[i - 1]) / span : 1.0f;
            return lerp(colors_[i - 1], colors_[i], f);
        }
    }
    return colors_.back();
}

Rgba Paint::at(Vec2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return colors_.front();
        case Kind::Linear: {
            const Vec2 d = b_ - a_;
            const float len2 = dot(d, d);
            // Projects p onto the axis. From (0, 0) to (100, 0), the point (25, 40) gives 2500 /
            // 10000 = 0.25. An axis of zero length gives the first stop everywhere instead of
            // dividing by zero.
            const float t = len2 > 0.0f ? dot(p - a_, d) / len2 : 0.0f;
            return sampleStops(t);
        }
        case Kind::Radial:
            // Dividing by the radii turns the ellipse into a unit circle, so t is 1 on its rim.
            return sampleStops(length((p - a_) / b_));
    }
    return {};
}

}  // namespace artgen
