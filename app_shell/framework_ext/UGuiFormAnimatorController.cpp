/*
 * Turns open and close requests into animator triggers and holds one callback from the close
 * request until the clip's end event. Without an animator, no trigger is set and no event handler
 * is registered.
 */
#include "app_shell/framework_ext/UGuiFormAnimatorController.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"

namespace zq_game_library::ZQ::UGui {

void UGuiFormAnimatorController::Awake() {
    if (animator_ == nullptr) animator_ = GetComponent<engine::Animator>();
    if (animator_ == nullptr) return;
    // The animator dies with this object, so the handler never outlives the controller.
    animator_->Player().On(kCloseCompletedEvent, [this] { OnFormAnimationCloseCompleted(); });
}

void UGuiFormAnimatorController::Open() {
    if (animator_ != nullptr) animator_->Player().SetTrigger(OpenTrigger);
}

void UGuiFormAnimatorController::Close(std::function<void()> callback) {
    closeCallback_ = std::move(callback);
    if (animator_ != nullptr) animator_->Player().SetTrigger(CloseTrigger);
}

void UGuiFormAnimatorController::OnFormAnimationCloseCompleted() {
    // Emptied before the call, so a callback that starts another close does not have its new
    // callback wiped.
    auto callback = std::move(closeCallback_);
    closeCallback_ = nullptr;
    if (callback) callback();
}

}  // namespace zq_game_library::ZQ::UGui
