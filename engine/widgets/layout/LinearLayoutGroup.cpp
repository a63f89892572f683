/*
 * Measures and places a group's children one axis at a time. CalculateSizes folds the children's
 * sizes into the group's own, adding them up along the row and taking the largest across it, and
 * PlaceAlong uses those same totals to decide how much each child gets. SizesOf supplies child
 * sizes to both measuring and placing, so the two agree, and Put makes the final move of each
 * child.
 */
#include "engine/widgets/layout/LinearLayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

using Axis = RectTransform::Axis;

// The flag arrays hold width in slot 0 and height in slot 1, so this cast relies on Horizontal
// being 0 and Vertical 1.
int Index(Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace

AxisSizes LinearLayoutGroup::SizesOf(const RectTransform& child, Axis axis) const {
    AxisSizes sizes = layout::ChildSizes(child, axis, control_[Index(axis)]);
    // Raises the weight rather than replacing it: a child of flexible 3 keeps its 3 beside a
    // neighbour lifted from 0 to 1.
    if (expand_[Index(axis)]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float LinearLayoutGroup::PaddingSum(Axis axis) const {
    return axis == Axis::Horizontal ? Padding().left + Padding().right
                                    : Padding().top + Padding().bottom;
}

float LinearLayoutGroup::PaddingStart(Axis axis) const {
    return axis == Axis::Horizontal ? Padding().left : Padding().top;
}

AxisSizes LinearLayoutGroup::CalculateSizes(Axis axis) const {
    const auto children = LayoutChildren();
    AxisSizes total;
    for (const RectTransform* child : children) {
        const AxisSizes sizes = SizesOf(*child, axis);
        if (axis == along_) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // size() is unsigned, so size() - 1 would wrap to a huge count for no children; the emptiness
    // test guards that. Three children with spacing 10 give 20.
    const float gaps = axis == along_ && !children.empty()
                           ? spacing_ * static_cast<float>(children.size() - 1)
                           : 0.0f;
    total.min += PaddingSum(axis) + gaps;
    total.preferred += PaddingSum(axis) + gaps;
    return total;
}

void LinearLayoutGroup::PlaceChildren() {
    const auto children = LayoutChildren();
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (axis == along_)
            PlaceAlong(axis, children);
        else
            PlaceAcross(axis, children);
    }
}

void LinearLayoutGroup::PlaceAlong(Axis axis, const std::vector<RectTransform*>& children) {
    const float size = layout::Get(Transform().Size(), axis);
    const AxisSizes total = CalculateSizes(axis);
    const float spare = size - total.preferred;

    float position = PaddingStart(axis);
    float perFlexible = 0;
    // With size 300, preferred 200 and weights 1 and 3, perFlexible is 25 and the children grow by
    // 25 and 75. With no weights the 100 left over shifts the starting position instead.
    if (spare > 0) {
        if (total.flexible > 0)
            perFlexible = spare / total.flexible;
        else
            position += spare * layout::AlignmentFraction(ChildAlignment(), axis);
    }
    // Short of room, every child gives up the same fraction of what it has above its min.
    float towardsPreferred = 1;
    // The test avoids dividing by zero. Padding and gaps are in both totals and cancel out: min
    // 100, preferred 200 and size 150 give 0.5, so a child of min 20 and preferred 60 gets 40.
    // Below the total min the factor stops at 0, and the children keep their min and run past the
    // end.
    if (total.preferred > total.min)
        towardsPreferred =
            std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        const AxisSizes sizes = SizesOf(*child, axis);
        const float slot = sizes.min + (sizes.preferred - sizes.min) * towardsPreferred +
                           sizes.flexible * perFlexible;
        Put(*child, axis, position, slot);
        position += slot + spacing_;
    }
}

void LinearLayoutGroup::PlaceAcross(Axis axis, const std::vector<RectTransform*>& children) {
    const float inside = layout::Get(Transform().Size(), axis) - PaddingSum(axis);
    const float alignment = layout::AlignmentFraction(ChildAlignment(), axis);
    for (RectTransform* child : children) {
        const AxisSizes sizes = SizesOf(*child, axis);
        // std::clamp needs its low bound no higher than its high one. The max ensures that for a
        // flexible child when the inside is shorter than its min; the other case relies on
        // preferred being at least min.
        const float slot = std::clamp(
            inside, sizes.min, sizes.flexible > 0 ? std::max(inside, sizes.min) : sizes.preferred);
        Put(*child, axis, PaddingStart(axis) + (inside - slot) * alignment, slot);
    }
}

void LinearLayoutGroup::Put(RectTransform& child, Axis axis, float position, float slot) const {
    if (control_[Index(axis)]) {
        layout::SetChildAlongAxis(child, axis, position, slot);
        return;
    }
    // The child keeps its size and sits in its slot by the alignment.
    const float own = layout::Get(child.Size(), axis);
    // Negative when the child is larger than its slot, so it then overhangs. A slot of 100 and a
    // child of 40 at fraction 0.5 give an offset of 30.
    const float inSlot = (slot - own) * layout::AlignmentFraction(ChildAlignment(), axis);
    layout::SetChildAlongAxis(child, axis, position + inSlot, own);
}

}  // namespace engine
