/*
 * Turns pointer positions into content positions by adding the pointer's travel since Begin to the
 * content's starting place. Begin must have succeeded before Follow means anything, as it records
 * both starting points.
 */
#include "engine/widgets/ContentDrag.h"

#include "engine/scene/RectTransform.h"

namespace engine {

std::optional<Vector2> ContentDrag::PointerInParent(const RectTransform& content, Vector2 screen) {
    const RectTransform* parent = content.ParentRect();
    // Content without a parent rectangle takes the screen point as it is.
    return parent ? parent->ScreenPointToLocalPoint(screen) : std::optional<Vector2>(screen);
}

bool ContentDrag::Begin(const RectTransform& content, Vector2 screenPosition) {
    const auto pointer = PointerInParent(content, screenPosition);
    if (!pointer) return false;
    pointerStart_ = *pointer;
    contentStart_ = content.AnchoredPosition();
    return true;
}

std::optional<Vector2> ContentDrag::Follow(const RectTransform& content,
                                           Vector2 screenPosition) const {
    const auto pointer = PointerInParent(content, screenPosition);
    if (!pointer) return std::nullopt;
    return contentStart_ + (*pointer - pointerStart_);
}

}  // namespace engine
