/*
 * Holds a value from 0 to 1 and shows it through the horizontal anchors of a fill and a handle.
 * Both setters share one path that clamps, drops unchanged values, updates the anchors and then
 * notifies if asked.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

float ClampValue(float value) {
    // NaN is caught first because clamp would let it through, and it never compares equal to
    // value_.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

WeakRef<RectTransform> RefTo(RectTransform* rect) {
    return rect ? WeakRef<RectTransform>(*rect) : WeakRef<RectTransform>();
}

}  // namespace

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = RefTo(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = RefTo(handle);
    UpdateVisuals();
}

Slider::Handle Slider::OnValueChanged(std::function<void(float)> callback) {
    return changed_->Add(std::move(callback));
}

void Slider::Set(float value, bool notify) {
    value = ClampValue(value);
    // Compared after clamping, so setting 1.5 on a full slider calls nobody.
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    if (notify) changed_->Invoke("Slider value changed", value_);
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        // At 0.25 the fill's anchors span the left quarter of its parent.
        fill->SetAnchorMax({value_, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handle_.Get()) {
        // Both x anchors meet at value_, so the handle moves without stretching.
        handle->SetAnchorMin({value_, handle->AnchorMin().y});
        handle->SetAnchorMax({value_, handle->AnchorMax().y});
    }
}

}  // namespace engine
