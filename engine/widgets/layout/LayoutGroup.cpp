/*
 * Decides when a group lays out and in what order. Changes only set dirty flags, on this group and
 * on those above it; Update then rebuilds when the flag is set or the size differs from the last
 * build. A rebuild runs from the top down, since placing children can change the rectangles that
 * nested groups work in.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/layout/ContentSizeFitter.h"

namespace engine {

void LayoutGroup::SetPadding(const LayoutPadding& padding) {
    SetField(padding_, padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetField(alignment_, alignment);
}

void LayoutGroup::MarkDirty() {
    dirty_ = true;
    // The groups above may take a different size from this one now.
    for (const GameObject* up = GetGameObject().Parent(); up; up = up->Parent()) {
        LayoutGroup* group = layout::LiveGroup(*up);
        // A group asks sizes only of its direct children, so an ancestor without a live group ends
        // the chain.
        if (!group) break;
        group->dirty_ = true;
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = GetGameObject();
    children.reserve(object.ChildCount());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (child.ActiveSelf()) children.push_back(&child.Transform());
    }
    return children;
}

void LayoutGroup::Rebuild() {
    // Cleared first, so a mark made during the rebuild survives and leads to another one.
    dirty_ = false;
    ++rebuilds_;
    for (ContentSizeFitter* fitter : GetGameObject().GetComponents<ContentSizeFitter>())
        if (fitter->IsActiveAndEnabled()) fitter->Fit(*this);
    PlaceChildren();
    // Taken after the fitters have run; otherwise their own resizing would look like an outside
    // change in the next Update.
    builtSize_ = Transform().Size();
    for (RectTransform* child : LayoutChildren())
        if (LayoutGroup* nested = layout::LiveGroup(child->GetGameObject())) nested->Rebuild();
}

void LayoutGroup::Update(const Time&) {
    if (dirty_ || !(Transform().Size() == builtSize_)) Rebuild();
}

}  // namespace engine
