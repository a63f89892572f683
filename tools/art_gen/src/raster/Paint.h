#pragma once

#include <vector>

#include "raster/Color.h"
#include "raster/Vec2.h"

namespace artgen {

struct ColorStop {
    float at = 0.0f;  // 0..1 along the gradient
    Color color;
};

// What fills a shape: one colour or a gradient, sampled per pixel centre. Gradients are
// interpolated premultiplied, so a stop fading to transparent keeps its hue to the end.
class Paint {
  public:
    static Paint solid(const Color& c);
    // Colour changes along from -> to; before and after, the end colours hold.
    static Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
    static Paint linear(Vec2 from, Vec2 to, const Color& first, const Color& last);
    // Colour changes with the distance from centre, reaching the last stop at radii
    // (an ellipse when the two radii differ).
    static Paint radial(Vec2 centre, Vec2 radii, std::vector<ColorStop> stops);
    static Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops);
    static Paint radial(Vec2 centre, float radius, const Color& inner, const Color& outer);

    Rgba at(Vec2 p) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Rgba sampleStops(float t) const;

    Kind kind_ = Kind::Solid;
    Vec2 a_;
    Vec2 b_;
    std::vector<float> offsets_;
    std::vector<Rgba> colors_;
};

}  // namespace artgen
