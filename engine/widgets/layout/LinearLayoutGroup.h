#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace engine {

// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup, top down),
// Spacing apart, inside the padding.
//
// On each axis the group either controls its children's size (they get a size from their
// min, preferred and flexible sizes, see layout::ChildSizes) or leaves it (they keep their
// own and are only moved). Along the row or column: with room to spare every child gets its
// preferred size plus a share of the spare room by flexible weight; with less room they
// shrink from preferred towards min together. Force expand counts every child as at least
// flexible 1, so they share the spare room (a child whose size is not controlled then sits
// in its share by the alignment). When nothing takes the spare room, the child alignment
// places the whole row. Across it, a child is as long as the group's inside when it is
// flexible (or forced to expand), its preferred size otherwise, and the alignment places it.
//
// By default nothing is controlled or expanded: children keep their sizes and are packed.
class LinearLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetField(spacing_, spacing); }
    bool ChildControlWidth() const { return control_[0]; }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlWidth(bool value) { SetField(control_[0], value); }
    void SetChildControlHeight(bool value) { SetField(control_[1], value); }
    bool ChildForceExpandWidth() const { return expand_[0]; }
    bool ChildForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandWidth(bool value) { SetField(expand_[0], value); }
    void SetChildForceExpandHeight(bool value) { SetField(expand_[1], value); }

    AxisSizes CalculateSizes(RectTransform::Axis axis) const override;

  protected:
    explicit LinearLayoutGroup(RectTransform::Axis along) : along_(along) {}
    void PlaceChildren() override;

  private:
    AxisSizes SizesOf(const RectTransform& child, RectTransform::Axis axis) const;
    float PaddingSum(RectTransform::Axis axis) const;
    float PaddingStart(RectTransform::Axis axis) const;
    void PlaceAlong(RectTransform::Axis axis, const std::vector<RectTransform*>& children);
    void PlaceAcross(RectTransform::Axis axis, const std::vector<RectTransform*>& children);
    void Put(RectTransform& child, RectTransform::Axis axis, float position, float slot) const;

    RectTransform::Axis along_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(RectTransform::Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(RectTransform::Axis::Vertical) {}
};

}  // namespace engine
