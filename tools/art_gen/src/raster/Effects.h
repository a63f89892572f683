#pragma once

#include "raster/Fill.h"

namespace artgen {

struct SoftStyle {
    Vec2 offset;          // where the soft copy sits relative to the shape
    float blur = 4.0f;    // standard deviation in pixels
    float spread = 0.0f;  // grows the shape before blurring
    Color color = kBlack.withAlpha(0.35f);
    Blend blend = Blend::Over;
};

// A blurred, tinted copy of a shape or a mask: drop shadows below, glows around.
void softShape(Image& img, const Shape& shape, const SoftStyle& style);
void softMask(Image& img, const Mask& mask, int x, int y, const SoftStyle& style);

struct BevelStyle {
    float width = 8.0f;         // depth of the rounded rim, inward from the edge
    Vec2 light{-0.55f, -0.8f};  // direction the light comes from, on screen
    Color highlight = kWhite;
    Color shade = kBlack;
    float highlightStrength = 0.55f;
    float shadeStrength = 0.35f;
};

// Lights the rim of a shape already drawn as if it were a rounded slab: the edges facing the
// light brighten, the others fall into shade. Reads the shape's distance for the slope, so it
// follows any outline.
void bevel(Image& img, const Shape& shape, const BevelStyle& style);

// A shadow cast inside a shape from its own edge, as in a recess or a socket.
void innerShadow(Image& img, const Shape& shape, const SoftStyle& style);

// Paint that fades in from the shape's edge over `width` pixels inwards.
void innerGlow(Image& img, const Shape& shape, float width, const Color& color,
               Blend blend = Blend::Atop);

}  // namespace artgen
