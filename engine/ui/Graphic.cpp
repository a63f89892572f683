#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"

namespace engine {

bool Graphic::IsHit(Vector2 screenPosition) const {
    return Transform().ContainsScreenPoint(screenPosition);
}

Color Graphic::DrawColor(const RenderContext& context) const {
    return color_.WithAlpha(color_.a * context.alpha);
}

}  // namespace engine
