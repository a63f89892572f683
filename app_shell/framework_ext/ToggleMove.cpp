/*
 * Slides a target between two positions as a toggle changes. Awake finds the toggle, Start places
 * the target at once and subscribes, and later changes go through MovePosition, which tweens from
 * wherever the target is.
 */
#include "app_shell/framework_ext/ToggleMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TweenManager.h"

namespace zq_game_library::ZQ::UGui::Toggle {

void ToggleMove::Awake() {
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle_ = *toggle;
}

void ToggleMove::Start() {
    UpdateTargetPosition();
    if (engine::Toggle* toggle = toggle_.Get()) {
        changed_ = toggle->OnValueChanged([this](bool) {
            // Changes made while the component is inactive or disabled do not move the target.
            if (IsActiveAndEnabled()) MovePosition();
        });
    }
}

engine::Vector3 ToggleMove::Destination() const {
    const engine::Toggle* toggle = toggle_.Get();
    // A missing toggle counts as off.
    return toggle != nullptr && toggle->IsOn() ? PosON : PosOFF;
}

void ToggleMove::UpdateTargetPosition() {
    engine::RectTransform* target = tranTarget_.Get();
    if (!IsActiveAndEnabled() || target == nullptr || !toggle_) return;
    target->SetLocalPosition(Destination());
}

void ToggleMove::MovePosition() {
    engine::RectTransform* target = tranTarget_.Get();
    if (target == nullptr) return;
    // Ends the earlier slide first, so two tweens never write the position together when the
    // toggle flips quickly.
    StopMove();
    auto* tweens = engine::tween::TweenManager::TryCurrent();
    if (tweens == nullptr) {
        target->SetLocalPosition(Destination());
        return;
    }
    // The callbacks hold the target weakly because the tween may outlive it; a vanished target
    // reads as zero and ignores writes.
    twMove_ = tweens->To<engine::Vector3>(
        [weak = engine::WeakRef<engine::RectTransform>(*target)] {
            const engine::RectTransform* t = weak.Get();
            return t != nullptr ? t->LocalPosition() : engine::Vector3{};
        },
        [weak = engine::WeakRef<engine::RectTransform>(*target)](engine::Vector3 position) {
            if (engine::RectTransform* t = weak.Get()) t->SetLocalPosition(position);
        },
        Destination(), kMoveSeconds);
    // Ties the tween to the target object's destruction as well.
    twMove_.SetTarget(target).SetLink(target->GetGameObject().DestroyToken());
}

void ToggleMove::StopMove() {
    twMove_.Kill();
    twMove_ = {};
}

// Records the target's current position as the "on" end; without a target the old value stays.
void ToggleMove::SetPosOn() {
    if (const engine::RectTransform* target = tranTarget_.Get()) PosON = target->LocalPosition();
}

void ToggleMove::SetPosOff() {
    if (const engine::RectTransform* target = tranTarget_.Get()) PosOFF = target->LocalPosition();
}

}  // namespace zq_game_library::ZQ::UGui::Toggle
