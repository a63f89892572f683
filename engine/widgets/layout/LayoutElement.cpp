#include "engine/widgets/layout/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "engine/widgets/layout/LayoutSizes.h"

namespace engine {

void LayoutElement::Set(float& field, float value) {
    if (layout::Assign(field, value)) MarkParentDirty();
}

void LayoutElement::MarkParentDirty() const {
    // A group on its own object marks the layouts above it as well.
    if (LayoutGroup* own = layout::LiveGroup(GetGameObject())) {
        own->MarkDirty();
    } else if (const GameObject* parent = GetGameObject().Parent()) {
        if (LayoutGroup* group = layout::LiveGroup(*parent)) group->MarkDirty();
    }
}

}  // namespace engine
