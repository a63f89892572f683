/*
 * Helpers shared by the layout groups: one finds the live group on an object, one gathers what a
 * child asks for, one writes a child's place on a single axis, and one turns an alignment into a
 * fraction. ChildSizes and a group's CalculateSizes can call each other down through nested
 * groups.
 */
#include "engine/widgets/layout/LayoutSizes.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace engine::layout {

namespace {

// Disabled components are passed over, so the first live one counts even behind a disabled one.
template <class T>
T* Live(const GameObject& object) {
    for (T* component : object.GetComponents<T>())
        if (component->IsActiveAndEnabled()) return component;
    return nullptr;
}

}  // namespace

LayoutGroup* LiveGroup(const GameObject& object) {
    return Live<LayoutGroup>(object);
}

AxisSizes ChildSizes(const RectTransform& child, RectTransform::Axis axis, bool controlSize) {
    if (!controlSize) {
        const float size = Get(child.Size(), axis);
        // Flexible 0 means the child asks for no share of leftover room.
        return {size, size, 0};
    }
    AxisSizes sizes;
    const GameObject& object = child.GetGameObject();
    if (const LayoutGroup* group = LiveGroup(object)) sizes = group->CalculateSizes(axis);
    if (const LayoutElement* element = Live<LayoutElement>(object)) {
        // Negative means unset, so 0 is a real override and each value replaces the group's
        // separately.
        if (element->MinSize(axis) >= 0) sizes.min = element->MinSize(axis);
        if (element->PreferredSize(axis) >= 0) sizes.preferred = element->PreferredSize(axis);
        if (element->FlexibleSize(axis) >= 0) sizes.flexible = element->FlexibleSize(axis);
    }
    // A group asking for 50 to 80 with an element minimum of 100 ends with both at 100.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Whole vectors are read and written back with one axis changed, so a horizontal and a vertical
// call can follow each other.
void SetChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float position, float size) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta(), anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    if (axis == RectTransform::Axis::Horizontal) {
        anchorMin.x = anchorMax.x = 0;
        sizeDelta.x = size;
        // The anchored position is that of the pivot: position 20, size 100 and pivot 0.5 give 70.
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        sizeDelta.y = size;
        // Y grows upwards, so distance down from the top is negated and the pivot is measured from
        // the top: with pivot 1, position 20 gives -20.
        anchored.y = -(position + size * (1 - pivot.y));
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

// Relies on the enum running left, centre, right within each row, rows from top to bottom: index 5
// gives 1 horizontally and 0.5 vertically.
float AlignmentFraction(TextAnchor alignment, RectTransform::Axis axis) {
    const int index = static_cast<int>(alignment);
    const int step = axis == RectTransform::Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

}  // namespace engine::layout
