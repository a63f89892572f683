#include "engine/scene/Letterbox.h"

#include <algorithm>

namespace engine {

namespace {

template <class Pick>
Letterbox Place(Vector2 screenSize, Vector2 referenceSize, Pick pick) {
    Letterbox box;
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
        // A minimised window has no area; keep the mapping invertible and put the canvas at
        // the origin rather than divide by zero.
        box.scale = 1;
        box.viewport = {0, 0, std::max(referenceSize.x, 0.0f), std::max(referenceSize.y, 0.0f)};
        return box;
    }
    box.scale = pick(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
    const Vector2 size = referenceSize * box.scale;
    const Vector2 origin = (screenSize - size) / 2;
    box.viewport = {origin.x, origin.y, size.x, size.y};
    return box;
}

}  // namespace

Letterbox Letterbox::Fit(Vector2 screenSize, Vector2 referenceSize) {
    return Place(screenSize, referenceSize, [](float x, float y) { return std::min(x, y); });
}

Letterbox Letterbox::Cover(Vector2 screenSize, Vector2 referenceSize) {
    return Place(screenSize, referenceSize, [](float x, float y) { return std::max(x, y); });
}

}  // namespace engine
