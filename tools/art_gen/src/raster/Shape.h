#pragma once

#include <functional>
#include <vector>

#include "raster/Vec2.h"

namespace artgen {

// A region of the plane described by its signed distance: negative inside, positive outside,
// in pixels. Anti-aliasing, strokes, bevels and soft edges all read this one number, so every
// shape gets them for free. Combined shapes keep the sign exact and the distance close to exact
// near the edge, which is all the rasteriser needs.
struct Shape {
    std::function<float(Vec2)> distance;
    Box bounds;  // holds every point with distance <= 0

    float operator()(Vec2 p) const { return distance(p); }
};

namespace shapes {

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
// Centred box with every corner rounded by radius (clamped to the box).
Shape roundedRect(Vec2 centre, Vec2 halfSize, float radius);
Shape roundedRect(const Box& box, float radius);
// A closed polygon in either winding; may be concave.
Shape polygon(std::vector<Vec2> points);
Shape regularPolygon(Vec2 centre, float radius, int sides, float rotation = 0.0f);
// A star with the first point straight up; inner is the radius of the notches.
Shape star(Vec2 centre, float outer, float inner, int points = 5, float rotation = 0.0f);
// A line from a to b with round caps, of the given half width.
Shape capsule(Vec2 a, Vec2 b, float halfWidth);
// Part of a ring around centre: from angle start through sweep (radians, clockwise from up).
Shape arc(Vec2 centre, float radius, float halfWidth, float start, float sweep);
// Everything on the left of the directed line a -> b (y down, so "left" is counter-clockwise).
Shape halfPlane(Vec2 a, Vec2 b);
// Everything below the curve y = height(x) (y grows downwards) within [x0, x1]; the distance
// is the vertical gap corrected by the slope, exact for straight runs and close on gentle
// curves, and far cheaper than a polygon of many points.
Shape belowCurve(std::function<float(float)> height, float x0, float x1, float bottom);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& parts);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
// Grows (positive) or shrinks (negative) the shape, rounding its corners as it grows.
Shape offset(const Shape& s, float by);
// The band of the given half width around the outline.
Shape outline(const Shape& s, float halfWidth);
Shape translate(const Shape& s, Vec2 by);
Shape rotate(const Shape& s, float radians, Vec2 pivot);
Shape scale(const Shape& s, float factor, Vec2 pivot);

}  // namespace shapes
}  // namespace artgen
