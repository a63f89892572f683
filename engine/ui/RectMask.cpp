/*
 * The clip is simply the world bounds of the mask's own transform.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/RectTransform.h"

namespace engine {

Rect RectMask::ClipRect() const {
    return Transform().GetWorldBounds();
}

}  // namespace engine
