#pragma once

#include <functional>
#include <memory>

#include "engine/core/CallbackList.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetMotion.h"

namespace engine {

// A tappable widget. Put it on an object with a raycast-target graphic (its face).
//
// Click: the input layer's click rule (EventSystem): pressed and released on the button,
// unless a drag taken by an ancestor (a scroll view) moved the press away first. Only the
// left button (and touches) press it. A button that does not accept input (its own
// Interactable flag, a canvas group above it, inactive) ignores presses; a click needs both
// the press and the release to happen while it accepts input.
//
// While pressed the button shrinks to PressScale (0.9) of its resting scale in 0.125 s and
// grows back in the same time on release (a tween, see WidgetMotion); the resting scale is
// the one it had when the press began. Disabling it mid-press puts it back at once.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
  public:
    using Handle = CallbackList<>::Handle;

    static constexpr float kDefaultPressScale = 0.9f;
    static constexpr double kPressSeconds = 0.125;

    bool Interactable() const { return interactable_; }
    // Turning it off mid-press lets go of the press (no click follows).
    void SetInteractable(bool value);
    // Whether it takes input now: its flag, the canvas groups above and its activity.
    bool AcceptsInput() const;
    bool IsPressed() const { return pressed_; }

    // 1 turns the press effect off.
    float PressScale() const { return pressScale_; }
    void SetPressScale(float scale) { pressScale_ = scale; }

    [[nodiscard]] Handle OnClick(std::function<void()> callback);
    [[nodiscard]] Handle OnDown(std::function<void()> callback);
    [[nodiscard]] Handle OnUp(std::function<void()> callback);
    // Played when a press begins, before the click is known (the sound answers the finger).
    void SetClickSound(std::function<void()> play) { clickSound_ = std::move(play); }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

  protected:
    void OnDisable() override;

  private:
    void Release();
    void Squeeze(float to);
    void ApplyScale(float factor);

    bool interactable_ = true;
    bool pressed_ = false;
    bool clickArmed_ = false;  // released after a press it accepted; the click may follow
    float pressScale_ = kDefaultPressScale;
    Vector3 restScale_ = Vector3::One();
    float factor_ = 1;  // the squeeze on the resting scale
    WidgetMotion<float> squeeze_;
    std::function<void()> clickSound_;
    std::shared_ptr<CallbackList<>> clicked_ = CallbackList<>::Create();
    std::shared_ptr<CallbackList<>> down_ = CallbackList<>::Create();
    std::shared_ptr<CallbackList<>> up_ = CallbackList<>::Create();
};

}  // namespace engine
