#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zq_game_library::ZQ::TransformHelper {

// Shakes its object about the position it had when it started; a new shake first puts it back
// there, so shakes never drift.
class TransformShake final : public engine::Component {
  public:
    void Shake(float duration, float strength, int vibrato, float randomness);
    void ClearShake();
    bool IsShaking() const { return twShake_.IsActive(); }
    engine::Vector3 InitPosition() const { return initPosition_; }

  protected:
    void Start() override;
    void OnDestroy() override { ClearShake(); }

  private:
    engine::tween::MotionHandle twShake_;
    engine::Vector3 initPosition_{};
    bool started_ = false;
};

}  // namespace zq_game_library::ZQ::TransformHelper
