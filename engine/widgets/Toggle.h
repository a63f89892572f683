#pragma once

#include <functional>
#include <memory>

#include "engine/core/CallbackList.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/widgets/WidgetMotion.h"

namespace engine {

class RectTransform;

// An on/off switch with a knob that slides between two anchored positions. Put it on an
// object with a raycast-target graphic (the track).
//
// A click (left button or touch, while it accepts input: its Interactable flag, the canvas
// groups above, its activity) flips it, slides the knob in 0.15 s and tells the listeners
// the new value. Code sets it in one of two ways:
//   SetIsOn               as if the player had switched it: listeners hear a change, the knob
//                         slides;
//   SetIsOnWithoutNotify  shows a stored state (a settings popup opening): no listener is
//                         called and the knob jumps there.
// Listeners hear only real changes: setting the value it already has calls nobody. The knob
// is put at its place at once whenever the toggle becomes active, so a popup never opens
// with its knobs still travelling.
class Toggle final : public Component, public IPointerClickHandler {
  public:
    using Handle = CallbackList<bool>::Handle;

    static constexpr double kKnobSlideSeconds = 0.15;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool AcceptsInput() const;

    // The knob and its anchored positions when off and on; placed at once for the value.
    void SetKnob(RectTransform& knob, Vector2 offPosition, Vector2 onPosition);
    // Objects shown only while on (a lit track) and only while off. Either may be left out.
    void SetOnGraphic(GameObject* object);
    void SetOffGraphic(GameObject* object);
    bool KnobMoving() const { return knob_.Running(); }

    [[nodiscard]] Handle OnValueChanged(std::function<void(bool)> callback);

    void OnPointerClick(PointerEventData& event) override;

  protected:
    void OnEnable() override { ShowState(false); }

  private:
    void Set(bool on, bool notify);
    // Shows the value: the graphics at once, the knob sliding or jumping.
    void ShowState(bool slide);
    Vector2 KnobTarget() const { return isOn_ ? onPosition_ : offPosition_; }
    Vector2 KnobAt() const;
    void PlaceKnob(Vector2 at);

    bool isOn_ = false;
    bool interactable_ = true;
    WeakRef<RectTransform> knobRect_;
    Vector2 offPosition_;
    Vector2 onPosition_;
    WidgetMotion<Vector2> knob_;
    WeakRef<GameObject> onGraphic_;
    WeakRef<GameObject> offGraphic_;
    std::shared_ptr<CallbackList<bool>> changed_ = CallbackList<bool>::Create();
};

}  // namespace engine
