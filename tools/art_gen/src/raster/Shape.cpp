/*
 * Builds shapes as a distance function paired with a bounding box. Primitives compute the distance
 * directly; combinators and transforms wrap the functions of their inputs, so evaluating a point
 * runs from the outermost wrapper down to the primitives. The functions capture by value and do
 * not refer back to the shapes they were made from. A change to a distance needs a matching change
 * to its box, because fills look no further than the box and a small margin.
 */
#include "raster/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen::shapes {

namespace {

// Needs at least one point, since the first one seeds the box.
Box pointsBox(const std::vector<Vec2>& pts) {
    Box b{pts.front().x, pts.front().y, pts.front().x, pts.front().y};
    for (const Vec2& p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// h is the position of the nearest point along the segment, clamped so that points past an end
// measure to that end. When a equals b it stays 0 and the result is the distance to a point, which
// lets a capsule shrink to a circle.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h);
}

}  // namespace

Shape circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return length(p - centre) - radius; },
            {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}};
}

Shape ellipse(Vec2 centre, Vec2 radii) {
    // A close approximation of the true distance (exact on the axes and at the edge's sign),
    // far cheaper than solving the quartic.
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                // k0 is 1 on the edge, and dividing by k1 turns the result back into pixels. With
                // radii (10, 5) and q = (20, 0), k0 is 2 and k1 is 0.2, so the distance is 2 * 1 /
                // 0.2 = 10.
                const float k0 = length(q / radii);
                const float k1 = length(q / (radii * radii));
                // At the centre k1 is 0; the nearest edge is the shorter radius away.
                if (k1 <= 0.0f) return -std::min(radii.x, radii.y);
                return k0 * (k0 - 1.0f) / k1;
            },
            {centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}};
}

Shape roundedRect(Vec2 centre, Vec2 halfSize, float radius) {
    const float r = std::clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
    return {[=](Vec2 p) {
                // q is measured from the corner of a box shrunk by r, and taking r off the
                // distance grows it back with round corners. With half size (20, 10) and r = 4,
                // the offset (20, 0) gives q = (4, -6) and 4 + 0 - 4 = 0, on the edge. The centre
                // gives q = (-16, -6) and 0 - 6 - 4 = -10.
                const Vec2 q = abs(p - centre) - (halfSize - Vec2{r, r});
                return length(max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            {centre.x - halfSize.x, centre.y - halfSize.y, centre.x + halfSize.x,
             centre.y + halfSize.y}};
}

Shape roundedRect(const Box& box, float radius) {
    return roundedRect({(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f},
                       {box.width() * 0.5f, box.height() * 0.5f}, radius);
}

Shape polygon(std::vector<Vec2> points) {
    // The box must be taken before the lambda moves the points away.
    const Box bounds = pointsBox(points);
    return {[pts = std::move(points)](Vec2 p) {
                // Exact distance to the edges; the sign from the crossing count, so concave
                // outlines and either winding work.
                float best = 1e30f;
                bool inside = false;
                const std::size_t n = pts.size();
                // j starts at the last point, so the closing edge is tested as well.
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    const Vec2 a = pts[j];
                    const Vec2 b = pts[i];
                    best = std::min(best, segmentDistance(p, a, b));
                    // Comparing with > at both ends counts a vertex shared by two edges
                    // consistently, and it rules out horizontal edges, so the division below never
                    // meets a.y == b.y.
                    if ((b.y > p.y) != (a.y > p.y) &&
                        p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
                        inside = !inside;
                    }
                }
                return inside ? -best : best;
            },
            bounds};
}

// At least one side is needed, because polygon cannot take an empty list.
Shape regularPolygon(Vec2 centre, float radius, int sides, float rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        pts.push_back(polar(centre, radius, rotation + 2.0f * kPi * i / sides));
    }
    return polygon(std::move(pts));
}

Shape star(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> pts;
    // Outer and inner points alternate at even steps: 5 points make 10 vertices, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(polar(centre, r, rotation + kPi * i / points));
    }
    return polygon(std::move(pts));
}

Shape capsule(Vec2 a, Vec2 b, float halfWidth) {
    return {
        [=](Vec2 p) { return segmentDistance(p, a, b) - halfWidth; },
        Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(
            halfWidth)};
}

// sweep is expected to be positive; from 2 pi upwards the ring is closed. The box covers the full
// ring whatever the sweep.
Shape arc(Vec2 centre, float radius, float halfWidth, float start, float sweep) {
    const Vec2 from = polar(centre, radius, start);
    const Vec2 to = polar(centre, radius, start + sweep);
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                // Angle of p measured like polar(): clockwise from straight up.
                float ang = std::atan2(q.x, -q.y) - start;
                // fmod keeps the sign of its input, so negative angles need one more turn. With
                // start at 1.5 pi, a point straight to the right has 0.5 pi - 1.5 pi = -pi, which
                // becomes pi.
                ang = std::fmod(ang, 2.0f * kPi);
                if (ang < 0.0f) ang += 2.0f * kPi;
                if (ang <= sweep) return std::fabs(length(q) - radius) - halfWidth;
                // Past the sweep, the distance to the nearer end point gives the arc round caps.
                return std::min(length(p - from), length(p - to)) - halfWidth;
            },
            Box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}.grown(
                halfWidth)};
}

Shape halfPlane(Vec2 a, Vec2 b) {
    // The unit normal points out of the region. For a = (0, 0) and b = (10, 0) it is (0, -1), so
    // the point (3, 5) gives -5 and is inside.
    const Vec2 n = normalize(Vec2{b.y - a.y, a.x - b.x});
    // The plane has no end, so a very large box stands in for it; it still fits in an int when a
    // fill turns it into pixels.
    return {[=](Vec2 p) { return dot(p - a, n); }, Box{-1e6f, -1e6f, 1e6f, 1e6f}};
}

Shape belowCurve(std::function<float(float)> height, float x0, float x1, float bottom) {
    // Smaller y is higher, so the top of the box is the least height found in one-pixel steps.
    // This must run before height is moved into the lambda.
    float top = bottom;
    for (float x = x0; x <= x1; x += 1.0f)
        top = std::min(top, height(x));
    return {[h = std::move(height), x0, x1](Vec2 p) {
                const float y = h(p.x);
                // The rise over one pixel centred on p.x. At a slope of 1, a vertical gap of 10
                // becomes 10 / sqrt(2), about 7.07.
                const float slope = (h(p.x + 0.5f) - h(p.x - 0.5f));
                const float d = (y - p.y) / std::sqrt(1.0f + slope * slope);
                return std::max(d, std::max(x0 - p.x, p.x - x1));
            },
            {x0, top, x1, bottom}};
}

Shape unite(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](Vec2 p) { return std::min(da(p), db(p)); },
            a.bounds.unite(b.bounds)};
}

// Needs at least one part. Each further part adds a layer of calls, so a long list makes every
// sample slower.
Shape unite(const std::vector<Shape>& parts) {
    Shape out = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        out = unite(out, parts[i]);
    return out;
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](Vec2 p) { return std::max(da(p), db(p)); },
            a.bounds.intersect(b.bounds)};
}

// Negating b's distance swaps its inside and outside. The result cannot reach beyond a, so a's box
// still holds it.
Shape subtract(const Shape& a, const Shape& b) {
    return {[da = a.distance, db = b.distance](Vec2 p) { return std::max(da(p), -db(p)); },
            a.bounds};
}

// A point 3 pixels outside gets 3 - 5 = -2 when by is 5 and so falls inside. Shrinking keeps the
// old box, which is larger than needed but still valid.
Shape offset(const Shape& s, float by) {
    return {[d = s.distance, by](Vec2 p) { return d(p) - by; }, s.bounds.grown(std::max(by, 0.0f))};
}

Shape outline(const Shape& s, float halfWidth) {
    return {[d = s.distance, halfWidth](Vec2 p) { return std::fabs(d(p)) - halfWidth; },
            s.bounds.grown(halfWidth)};
}

// The sample point moves back by the offset while the box moves forward; rotate and scale follow
// the same inverse mapping.
Shape translate(const Shape& s, Vec2 by) {
    return {[d = s.distance, by](Vec2 p) { return d(p - by); }, s.bounds.moved(by)};
}

Shape rotate(const Shape& s, float radians, Vec2 pivot) {
    const Box b = s.bounds;
    std::vector<Vec2> corners{{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
    for (Vec2& c : corners)
        c = pivot + artgen::rotate(c - pivot, radians);
    return {[d = s.distance, radians, pivot](Vec2 p) {
                return d(pivot + artgen::rotate(p - pivot, -radians));
            },
            pointsBox(corners)};
}

// factor must be positive: zero would divide by zero, and a negative one would swap the sides of
// the box.
Shape scale(const Shape& s, float factor, Vec2 pivot) {
    const Box b = s.bounds;
    return {[d = s.distance, factor, pivot](Vec2 p) {
                // Multiplying by factor keeps the distance in pixels, so edges stay equally sharp:
                // 3 pixels in the original become 6 at factor 2.
                return d(pivot + (p - pivot) / factor) * factor;
            },
            {pivot.x + (b.x0 - pivot.x) * factor, pivot.y + (b.y0 - pivot.y) * factor,
             pivot.x + (b.x1 - pivot.x) * factor, pivot.y + (b.y1 - pivot.y) * factor}};
}

}  // namespace artgen::shapes
