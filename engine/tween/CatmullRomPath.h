#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::tween {

// A smooth curve through every waypoint (uniform Catmull-Rom; the ends are continued
// straight, so the curve leaves the first point and meets the last one along their
// neighbours). It is walked by distance, not by curve parameter, so a tween along it keeps
// an even speed; the distance is measured on a polyline of a few samples per segment.
class CatmullRomPath {
  public:
    // Throws std::invalid_argument without waypoints or with fewer than 1 sample a segment.
    explicit CatmullRomPath(std::vector<Vector3> waypoints, int samplesPerSegment = 10);

    // The point at a fraction of the length (clamped to 0..1): exactly the first waypoint at
    // 0 and the last at 1.
    Vector3 PointAt(double fraction) const;
    float Length() const { return lengths_.back(); }

  private:
    Vector3 OnCurve(double u) const;

    std::vector<Vector3> points_;
    int samples_;
    // Curve parameter (segment index + local t) and distance from the start of every sample.
    std::vector<double> params_;
    std::vector<float> lengths_;
};

}  // namespace engine::tween
