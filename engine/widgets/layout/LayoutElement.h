#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

// Sizes a child asks of the layout group of its parent, on the axes where that group
// controls its children's size. Each value is unset at -1 (then the child's own layout
// group, or nothing, decides). Any change re-lays the parent.
class LayoutElement final : public Component {
  public:
    float MinWidth() const { return min_[0]; }
    float MinHeight() const { return min_[1]; }
    float PreferredWidth() const { return preferred_[0]; }
    float PreferredHeight() const { return preferred_[1]; }
    float FlexibleWidth() const { return flexible_[0]; }
    float FlexibleHeight() const { return flexible_[1]; }
    void SetMinWidth(float value) { Set(min_[0], value); }
    void SetMinHeight(float value) { Set(min_[1], value); }
    void SetPreferredWidth(float value) { Set(preferred_[0], value); }
    void SetPreferredHeight(float value) { Set(preferred_[1], value); }
    void SetFlexibleWidth(float value) { Set(flexible_[0], value); }
    void SetFlexibleHeight(float value) { Set(flexible_[1], value); }

    float MinSize(RectTransform::Axis axis) const { return min_[Index(axis)]; }
    float PreferredSize(RectTransform::Axis axis) const { return preferred_[Index(axis)]; }
    float FlexibleSize(RectTransform::Axis axis) const { return flexible_[Index(axis)]; }

  protected:
    bool TakesUpdates() const override { return false; }
    void OnEnable() override { MarkParentDirty(); }
    void OnDisable() override { MarkParentDirty(); }
    void OnTransformParentChanged() override { MarkParentDirty(); }

  private:
    static int Index(RectTransform::Axis axis) { return static_cast<int>(axis); }
    void Set(float& field, float value);
    void MarkParentDirty() const;

    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
};

}  // namespace engine
