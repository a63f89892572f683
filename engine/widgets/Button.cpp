/*
 * Turns pointer events into down, up and click callbacks and animates the press as a factor on the
 * resting scale. A press sets pressed_, its release trades that for clickArmed_, and the click
 * that follows uses it up. Release drops all of this at once when the button is disabled or made
 * non-interactable.
 */
#include "engine/widgets/Button.h"

#include <utility>

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Interactable.h"

namespace engine {

void Button::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) Release();
}

bool Button::AcceptsInput() const {
    return WidgetAcceptsInput(*this, interactable_);
}

Button::Handle Button::OnClick(std::function<void()> callback) {
    return clicked_->Add(std::move(callback));
}

Button::Handle Button::OnDown(std::function<void()> callback) {
    return down_->Add(std::move(callback));
}

Button::Handle Button::OnUp(std::function<void()> callback) {
    return up_->Add(std::move(callback));
}

void Button::OnPointerDown(PointerEventData& event) {
    clickArmed_ = false;
    if (event.button != PointerButton::Left || !AcceptsInput()) return;
    // A press that starts while the last one is still growing back keeps the true rest.
    if (!squeeze_.Running()) restScale_ = Transform().LocalScale();
    pressed_ = true;
    Squeeze(pressScale_);
    if (clickSound_) {
        // A throwing sound is logged and the down callbacks still run.
        if (auto error = CatchError(clickSound_))
            Log::Error("Click sound on \"{0}\" failed: {1}", GetGameObject().Name(), *error);
    }
    down_->Invoke("Button down");
}

void Button::OnPointerUp(PointerEventData&) {
    // Ignores releases of presses that were refused or already let go.
    if (!pressed_) return;
    pressed_ = false;
    clickArmed_ = true;
    Squeeze(1);
    up_->Invoke("Button up");
}

void Button::OnPointerClick(PointerEventData& event) {
    // The up came just before, from the same release.
    const bool armed = std::exchange(clickArmed_, false);
    if (event.button != PointerButton::Left || !armed || !AcceptsInput()) return;
    clicked_->Invoke("Button click");
}

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    clickArmed_ = false;
    // An idle button's scale is left alone, so a scale set from outside is not overwritten.
    if (!pressed_ && !squeeze_.Running()) return;
    pressed_ = false;
    squeeze_.Stop();
    ApplyScale(1);
}

void Button::Squeeze(float to) {
    // Starts from the current factor, so a quick release grows back from, say, 0.95 without a
    // jump.
    squeeze_.Start([this] { return factor_; }, [this](float k) { ApplyScale(k); }, to,
                   kPressSeconds);
}

void Button::ApplyScale(float factor) {
    factor_ = factor;
    Transform().SetLocalScale({restScale_.x * factor, restScale_.y * factor, restScale_.z});
}

}  // namespace engine
