#pragma once

#include "raster/Image.h"
#include "raster/Mask.h"
#include "raster/Paint.h"
#include "raster/Shape.h"

namespace artgen {

struct FillStyle {
    Blend blend = Blend::Over;
    float opacity = 1.0f;
    // Width in pixels of the edge's soft ramp; 1 is a crisp anti-aliased edge.
    float feather = 1.0f;
};

// Fraction of a pixel covered by a shape whose edge lies `distance` from the pixel centre.
// With feather 1 this is the exact area for straight edges; wider feathers give soft edges.
inline float coverage(float distance, float feather = 1.0f) {
    if (feather <= 1.0f)
        return distance >= 0.5f ? 0.0f : (distance <= -0.5f ? 1.0f : 0.5f - distance);
    const float t = 0.5f - distance / feather;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t * t * (3.0f - 2.0f * t);
}

void fill(Image& img, const Shape& shape, const Paint& paint, const FillStyle& style = {});
void fill(Image& img, const Shape& shape, const Color& color, const FillStyle& style = {});
// Paints the whole image (skies, washes); the style's feather does not apply.
void fill(Image& img, const Paint& paint, const FillStyle& style = {});

// Paints through a mask whose top-left corner sits at (x, y) in the image.
void fill(Image& img, const Mask& mask, int x, int y, const Paint& paint,
          const FillStyle& style = {});

Mask rasterize(const Shape& shape, int width, int height, float feather = 1.0f);

}  // namespace artgen
