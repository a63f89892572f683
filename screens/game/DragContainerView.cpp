/*
 * Maps screen points into a container's local space for dragging, and supplies the single shared
 * camera, which is created on first use.
 */
#include "screens/game/DragContainerView.h"

#include "engine/scene/RectTransform.h"

namespace Velmora::scripts::UI {

const ScreenCamera& ScreenCamera::Instance() {
    static const ScreenCamera camera;
    return camera;
}

std::optional<GameLogic::Vector2> DragContainerView::ScreenPointToLocalPoint(
    GameLogic::Vector2 screenPosition, const GameLogic::ICamera& /*camera*/) const {
    const auto local = Transform().ScreenPointToLocalPoint({screenPosition.x, screenPosition.y});
    // A point the transform cannot map is passed on as no value.
    if (!local) return std::nullopt;
    return GameLogic::Vector2(local->x, local->y);
}

}  // namespace Velmora::scripts::UI
