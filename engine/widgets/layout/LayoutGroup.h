#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/widgets/layout/LayoutSizes.h"

namespace engine {

struct LayoutPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

// Base of the components that place the children of their object: the active children, in
// sibling order (attachment order unless reordered). A child's anchors on a laid-out axis
// are moved to the parent's left or top edge.
//
// The layout is worked out again only when something it depends on changed: a child added,
// removed, reordered, shown or hidden; a setting of the group; a LayoutElement or
// ContentSizeFitter; the group's own size. A change marks it dirty, and the group lays out
// in its next frame update (before that frame is drawn), so a screen that adds sixty-four
// cells lays them out once. Code that reads a child's position in the same frame calls
// Rebuild (or RebuildIfDirty) first. A child's size changed by hand, where the group does
// not control it, is not seen: call MarkDirty.
//
// Groups nest: a child with its own group asks for that group's sizes, a change deep down
// marks every group above it, and rebuilding a group rebuilds the groups of its children.
class LayoutGroup : public Component {
  public:
    const LayoutPadding& Padding() const { return padding_; }
    void SetPadding(const LayoutPadding& padding);
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor alignment);

    // What the group asks of its own parent on an axis: its children's needs plus padding.
    virtual AxisSizes CalculateSizes(RectTransform::Axis axis) const = 0;

    void MarkDirty();
    bool IsDirty() const { return dirty_; }
    void Rebuild();
    void RebuildIfDirty() {
        if (dirty_) Rebuild();
    }
    // How many times it has laid out (to see that an idle layout costs nothing).
    int RebuildCount() const { return rebuilds_; }

    // The children it places: the active ones, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

  protected:
    // Places the children in the group's current rectangle.
    virtual void PlaceChildren() = 0;
    // For derived settings: sets the field and marks the layout dirty when it changed.
    template <class T>
    void SetField(T& field, const T& value) {
        if (layout::Assign(field, value)) MarkDirty();
    }

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void Update(const Time& time) override;
    void OnTransformChildrenChanged() override { MarkDirty(); }
    void OnTransformParentChanged() override { MarkDirty(); }

  private:
    LayoutPadding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool dirty_ = true;
    Vector2 builtSize_;
    int rebuilds_ = 0;
};

}  // namespace engine
