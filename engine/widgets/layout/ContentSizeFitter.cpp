/*
 * Resizes the object's rectangle from the sizes its layout group calculates. A changed mode only
 * marks the group dirty; the group's next rebuild calls Fit before placing children, so they are
 * placed in the fitted rectangle.
 */
#include "engine/widgets/layout/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Set(FitMode& field, FitMode mode) {
    if (layout::Assign(field, mode)) MarkGroupDirty();
}

void ContentSizeFitter::MarkGroupDirty() const {
    if (LayoutGroup* group = layout::LiveGroup(GetGameObject())) group->MarkDirty();
}

// Width goes first because a group's height can depend on it: a flexible grid counts its columns
// from the current width.
void ContentSizeFitter::Fit(const LayoutGroup& group) {
    FitAxis(group, RectTransform::Axis::Horizontal, horizontal_);
    FitAxis(group, RectTransform::Axis::Vertical, vertical_);
}

void ContentSizeFitter::FitAxis(const LayoutGroup& group, RectTransform::Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    const AxisSizes sizes = group.CalculateSizes(axis);
    Transform().SetSizeWithCurrentAnchors(axis,
                                          mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace engine
