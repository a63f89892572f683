#pragma once

#include "raster/Vec2.h"

namespace artgen {

// Art is drawn in a unit square so that one routine serves every size: u and v run from
// -0.5 to 0.5 across `size` pixels around `centre`.
struct Unit {
    Vec2 centre;
    float size = 1.0f;

    Vec2 at(float u, float v) const { return {centre.x + u * size, centre.y + v * size}; }
    float len(float k) const { return k * size; }
    Vec2 extent(float u, float v) const { return {u * size, v * size}; }
};

}  // namespace artgen
