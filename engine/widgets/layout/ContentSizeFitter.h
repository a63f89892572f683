#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class LayoutGroup;

// Sizes its object's rectangle to what the layout group on the same object asks for: a
// scroll view's content that grows with its items. Each axis is left alone, fitted to the
// minimum or fitted to the preferred size; the pivot stays put (a top pivot grows down).
// Without a layout group on its object it does nothing.
class ContentSizeFitter final : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontal_; }
    FitMode VerticalFit() const { return vertical_; }
    void SetHorizontalFit(FitMode mode) { Set(horizontal_, mode); }
    void SetVerticalFit(FitMode mode) { Set(vertical_, mode); }

    // Called by the group before it places its children.
    void Fit(const LayoutGroup& group);

  protected:
    bool TakesUpdates() const override { return false; }
    void OnEnable() override { MarkGroupDirty(); }
    void OnDisable() override { MarkGroupDirty(); }

  private:
    void Set(FitMode& field, FitMode mode);
    void MarkGroupDirty() const;
    void FitAxis(const LayoutGroup& group, RectTransform::Axis axis, FitMode mode);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
