#pragma once

#include <functional>
#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Moves a position along a Catmull-Rom path through the waypoints, at an even speed shaped by
// the ease. The path starts at the first waypoint, so callers that fly from where an object
// is put its position first.
class PathTween final : public Tween {
  public:
    using Setter = std::function<void(Vector3)>;

    // Throws std::invalid_argument without a setter or waypoints.
    PathTween(Setter setter, CatmullRomPath path, Duration duration);

    void ReleaseCaptures() override;

  protected:
    void Render(double progress) override;

  private:
    Setter setter_;
    CatmullRomPath path_;
};

}  // namespace engine::tween
