#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

class Slider;

// Lets the player set a slider on the same object by pressing and dragging across it: the
// value follows the pointer's place along the slider's rectangle (the fill's parent when
// there is a fill, so the value matches what the fill shows). Kept apart from Slider so a
// display bar inside a scroll view does not take the scroll view's drags.
class SliderDrag final : public Component, public IPointerDownHandler, public IDragHandler {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

  private:
    void Follow(const PointerEventData& event);

    bool interactable_ = true;
};

}  // namespace engine
