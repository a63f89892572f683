#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenHandle.h"
#include "engine/widgets/Toggle.h"

namespace zq_game_library::ZQ::UGui::Toggle {

// Slides a target (a knob) between an on and an off position as the toggle on the same object
// changes.
class ToggleMove final : public engine::Component {
  public:
    static constexpr double kMoveSeconds = 0.25;

    engine::Vector3 PosON{};
    engine::Vector3 PosOFF{};

    void SetTarget(engine::RectTransform& target) { tranTarget_ = target; }
    engine::RectTransform* Target() const { return tranTarget_.Get(); }

    // Puts the target where the toggle's state says, at once.
    void UpdateTargetPosition();
    // Slides the target there; a running slide is stopped first.
    void MovePosition();
    void StopMove();
    bool IsMoving() const { return twMove_.IsActive(); }
    // Take the target's current position as the on or off position.
    void SetPosOn();
    void SetPosOff();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { StopMove(); }

  private:
    engine::Vector3 Destination() const;

    engine::WeakRef<engine::Toggle> toggle_;
    engine::WeakRef<engine::RectTransform> tranTarget_;
    engine::tween::ValueTweenHandle<engine::Vector3> twMove_;
    engine::Toggle::Handle changed_;
};

}  // namespace zq_game_library::ZQ::UGui::Toggle
