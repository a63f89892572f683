#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class GameObject;
class LayoutGroup;

// What a child asks of a layout on one axis: at least min, ideally preferred, and a share
// of any room left over in proportion to flexible.
struct AxisSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

namespace layout {

// The layout group on the object that is active and enabled, or null.
LayoutGroup* LiveGroup(const GameObject& object);

// The child's sizes on an axis. A layout that does not control the child's size there
// takes its rectangle as it is (min = preferred = its size). One that does starts from the
// child's own layout group (nothing without one) and lets a LayoutElement override it;
// preferred is never below min.
AxisSizes ChildSizes(const RectTransform& child, RectTransform::Axis axis, bool controlSize);

// Places the child `position` from the parent's left edge (horizontal) or top edge
// (vertical), `size` long on that axis: anchors on that edge, pivot honoured.
void SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float position, float size);

// Where an alignment puts things on an axis: 0 left / top, 0.5 centre, 1 right / bottom.
float AlignmentFraction(TextAnchor alignment, RectTransform::Axis axis);

// Sets a layout setting; true when it changed (and so the layout must be done again).
template <class T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

inline float Get(Vector2 v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

}  // namespace layout

}  // namespace engine
