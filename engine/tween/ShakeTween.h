#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

struct ShakeSettings {
    double duration = 1;  // seconds
    // Largest swing on each axis; the swings turn in the x-y plane, z only wobbles.
    Vector3 strength{1, 1, 0};
    // Swings per second.
    int vibrato = 10;
    // How far each swing may turn away from straight back, in degrees (0..180): 0 swings to
    // and fro on one line.
    float randomness = 90;
    bool snapping = false;
    // Swings shrink evenly to nothing; otherwise they keep their size until the last one.
    bool fadeOut = true;
    // Draws from a generator of its own with this seed; else from the manager's.
    std::optional<std::uint64_t> seed;
};

// Shakes a position about where it was when the shake began, and ends exactly there. The
// swings are drawn when the shake is made, so a seeded generator repeats it exactly. Linear
// in time unless eased.
class ShakeTween final : public Tween {
  public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // Throws std::invalid_argument without a getter or setter, or for a NaN duration.
    ShakeTween(Getter getter, Setter setter, const ShakeSettings& settings, Random& random);

    // The turning points as offsets from the origin, first and last zero.
    const std::vector<Vector3>& Swings() const { return swings_; }

    void ReleaseCaptures() override;

  protected:
    void OnBegin() override;
    void Render(double progress) override;

  private:
    Getter getter_;
    Setter setter_;
    bool snapping_;
    std::vector<Vector3> swings_;
    Vector3 origin_{};
};

}  // namespace engine::tween
