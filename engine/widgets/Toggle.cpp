/*
 * Keeps one on/off value and makes the graphics and knob follow it. Clicks and both setters meet
 * in Set, which drops repeats, stores the value, shows it through ShowState and then calls the
 * listeners if asked. Changing the knob or a graphic goes straight to ShowState, so a newly
 * attached part matches the value at once without a notification.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Interactable.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

bool Toggle::AcceptsInput() const {
    return WidgetAcceptsInput(*this, interactable_);
}

void Toggle::SetKnob(RectTransform& knob, Vector2 offPosition, Vector2 onPosition) {
    knobRect_ = knob;
    offPosition_ = offPosition;
    onPosition_ = onPosition;
    ShowState(false);
}

void Toggle::SetOnGraphic(GameObject* object) {
    onGraphic_ = object ? WeakRef<GameObject>(*object) : WeakRef<GameObject>();
    ShowState(false);
}

void Toggle::SetOffGraphic(GameObject* object) {
    offGraphic_ = object ? WeakRef<GameObject>(*object) : WeakRef<GameObject>();
    ShowState(false);
}

Toggle::Handle Toggle::OnValueChanged(std::function<void(bool)> callback) {
    return changed_->Add(std::move(callback));
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !AcceptsInput()) return;
    Set(!isOn_, true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Stored before ShowState, which reads it for the graphics and the knob's target.
    isOn_ = on;
    // An inactive toggle gets no updates to slide with; it shows its state when enabled.
    ShowState(notify && IsActiveAndEnabled());
    if (notify) changed_->Invoke("Toggle value changed", isOn_);
}

void Toggle::ShowState(bool slide) {
    if (GameObject* on = onGraphic_.Get()) on->SetActive(isOn_);
    if (GameObject* off = offGraphic_.Get()) off->SetActive(!isOn_);
    const Vector2 target{KnobTarget().x, KnobTarget().y};
    if (slide) {
        knob_.Start([this] { return KnobAt(); }, [this](Vector2 at) { PlaceKnob(at); }, target,
                    kKnobSlideSeconds);
    } else {
        // A slide still running would go on writing its own positions over this one, so it ends
        // first.
        knob_.Stop();
        PlaceKnob(target);
    }
}

// Start of a slide: reading the knob's real position lets a toggle flipped back halfway return
// from there. Without a knob it gives the target, and PlaceKnob does nothing.
Vector2 Toggle::KnobAt() const {
    const RectTransform* knob = knobRect_.Get();
    const Vector2 at = knob ? knob->AnchoredPosition() : KnobTarget();
    return {at.x, at.y};
}

void Toggle::PlaceKnob(Vector2 at) {
    if (RectTransform* knob = knobRect_.Get()) knob->SetAnchoredPosition({at.x, at.y});
}

}  // namespace engine
