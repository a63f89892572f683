#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// The finger's hold on a scroll view's content: where the content would be if it followed
// the pointer exactly since the drag began, in the content's parent space (so a scaled or
// letterboxed canvas moves the content as far as the finger moved on screen).
class ContentDrag {
  public:
    // False when the pointer cannot be placed in that space (a parent scaled to zero).
    bool Begin(const RectTransform& content, Vector2 screenPosition);
    // The content's anchored position for the pointer; none when it cannot be placed.
    std::optional<Vector2> Follow(const RectTransform& content, Vector2 screenPosition) const;
    // Code moved the content mid-drag: the finger keeps its grip on the new place.
    void Shift(Vector2 by) { contentStart_ += by; }

  private:
    static std::optional<Vector2> PointerInParent(const RectTransform& content, Vector2 screen);

    Vector2 pointerStart_;
    Vector2 contentStart_;
};

}  // namespace engine
