/*
 * Joins a widget's own flag and state with its canvas groups, which are asked only when both hold.
 */
#include "engine/widgets/Interactable.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool WidgetAcceptsInput(const Component& widget, bool interactable) {
    return interactable && widget.IsActiveAndEnabled() &&
           CanvasGroup::InteractableInHierarchy(widget.GetGameObject());
}

}  // namespace engine
