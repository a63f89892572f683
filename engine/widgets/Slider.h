#pragma once

#include <functional>
#include <memory>

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {

class RectTransform;

// A bar showing a value from 0 to 1, left to right: the fill's right anchor sits at the
// value, so the fill covers that fraction of its parent (set the fill's horizontal offsets
// to 0 for an exact fraction); an optional handle is anchored at the value. Values outside
// [0, 1] are clamped and a value that is not a number counts as 0, so a progress worked out
// as 0 / 0 shows an empty bar rather than a broken one.
//
// A display widget: it takes no input. Add a SliderDrag to let the player set it.
class Slider final : public Component {
  public:
    using Handle = CallbackList<float>::Handle;

    float Value() const { return value_; }
    // Listeners hear only real changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* FillRect() const { return fill_.Get(); }

    [[nodiscard]] Handle OnValueChanged(std::function<void(float)> callback);

  private:
    void Set(float value, bool notify);
    void UpdateVisuals();

    float value_ = 0;
    WeakRef<RectTransform> fill_;
    WeakRef<RectTransform> handle_;
    std::shared_ptr<CallbackList<float>> changed_ = CallbackList<float>::Create();
};

}  // namespace engine
