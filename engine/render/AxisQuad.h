#pragma once

#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderQueue.h"

namespace engine {

// Two triangles that make an unrotated rectangle in one colour, showing an unrotated region
// of their texture: what a renderer can draw as a (scaled, maybe mirrored) copy instead of
// rasterising triangles.
struct AxisQuad {
    Rect rect;  // screen pixels, y up
    // Texture coordinates at the rectangle's edges; left > right or top > bottom is a mirror.
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    Color color;
};

// The quad that the six indexes (a, b, c, a, c, d: two triangles sharing the diagonal a-c)
// form, or none when they do not make one: another index pattern, a rotated or skewed shape,
// a colour per corner, or texture coordinates that do not follow the axes.
std::optional<AxisQuad> MatchAxisQuad(std::span<const Vertex> vertices,
                                      std::span<const int, 6> indices);

}  // namespace engine
