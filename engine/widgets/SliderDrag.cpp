/*
 * Turns a left press or drag into a slider value: both handlers go through Follow, which maps the
 * pointer to a fraction of a rectangle's width and passes it to the Slider.
 */
#include "engine/widgets/SliderDrag.h"

#include "engine/scene/RectTransform.h"
#include "engine/widgets/Interactable.h"
#include "engine/widgets/Slider.h"

namespace engine {

void SliderDrag::OnPointerDown(PointerEventData& event) {
    Follow(event);
}

void SliderDrag::OnDrag(PointerEventData& event) {
    Follow(event);
}

void SliderDrag::Follow(const PointerEventData& event) {
    if (event.button != PointerButton::Left || !WidgetAcceptsInput(*this, interactable_)) return;
    Slider* slider = GetComponent<Slider>();
    if (!slider) return;
    RectTransform* fill = slider->FillRect();
    RectTransform* area = fill && fill->ParentRect() ? fill->ParentRect() : &Transform();
    const auto local = area->ScreenPointToLocalPoint(event.position);
    const Rect rect = area->GetRect();
    if (!local || rect.width <= 0) return;
    // Subtracting XMin makes the left edge 0 wherever the origin lies: XMin -100, width 200 and x
    // 50 give 0.75. Past the edges the slider clamps.
    slider->SetValue((local->x - rect.XMin()) / rect.width);
}

}  // namespace engine
