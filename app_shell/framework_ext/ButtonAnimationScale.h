/*
 * Declares a component that answers pointer events by tweening a target's scale between two public
 * sizes, keeping the running tween so it can be replaced or stopped.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/TweenHandle.h"

namespace zq_game_library::ZQ::UGui::Button {

// A button that shrinks while pressed and grows back when let go.
class ButtonAnimationScale final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
  public:
    // Durations are in seconds, and a change applies from the next press or release.
    double upDuration = 0.125;
    double downDuration = 0.125;
    // Sizes are absolute scales, not factors on the current one: 0.9 sets 0.9 on all three axes.
    float pressedSize = 0.9f;
    float normalSize = 1.0f;

    // What scales; without one, the object's own transform.
    void SetScaleTarget(engine::RectTransform& target) { scaleTarget_ = target; }
    engine::RectTransform& ScaleTarget() const;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void StopScaleTween();
    bool IsScaling() const { return scaleTween_.IsActive(); }

  protected:
    void OnDisable() override;

  private:
    void ScaleTo(float size, double seconds);

    // Held weakly, so this component does not keep the target alive.
    engine::WeakRef<engine::RectTransform> scaleTarget_;
    engine::tween::ValueTweenHandle<engine::Vector3> scaleTween_;
};

}  // namespace zq_game_library::ZQ::UGui::Button
