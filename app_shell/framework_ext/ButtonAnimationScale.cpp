/*
 * Pointer presses and releases become scale tweens on the target, with at most one running because
 * ScaleTo stops the previous one first.
 */
#include "app_shell/framework_ext/ButtonAnimationScale.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenManager.h"

namespace zq_game_library::ZQ::UGui::Button {

engine::RectTransform& ButtonAnimationScale::ScaleTarget() const {
    // An unset or destroyed target falls back to the object's own transform.
    if (engine::RectTransform* target = scaleTarget_.Get()) return *target;
    return Transform();
}

void ButtonAnimationScale::OnPointerDown(engine::PointerEventData&) {
    ScaleTo(pressedSize, downDuration);
}

void ButtonAnimationScale::OnPointerUp(engine::PointerEventData&) {
    ScaleTo(normalSize, upDuration);
}

void ButtonAnimationScale::ScaleTo(float size, double seconds) {
    StopScaleTween();
    engine::RectTransform& target = ScaleTarget();
    const engine::Vector3 end{size, size, size};
    auto* tweens = engine::tween::TweenManager::TryCurrent();
    // With no tween manager the final size is applied at once.
    if (tweens == nullptr) {
        target.SetLocalScale(end);
        return;
    }
    scaleTween_ = engine::tween::ScaleTo(*tweens, target, end, seconds);
}

void ButtonAnimationScale::StopScaleTween() {
    if (scaleTween_.IsActive()) scaleTween_.Kill();
    scaleTween_ = {};
}

void ButtonAnimationScale::OnDisable() {
    // The tween must stop before the reset, or it could overwrite the resting scale; a press cut
    // short would otherwise leave the button part-shrunk.
    StopScaleTween();
    ScaleTarget().SetLocalScale({normalSize, normalSize, 1});
}

}  // namespace zq_game_library::ZQ::UGui::Button
