#pragma once

#include "game_rules/ports/PointerEventData.h"
#include "game_rules/ports/Vector2.h"

#include <optional>

namespace Velmora::scripts::GameLogic {

// The board view's container that holds a dragged group view (`blockDragContainer`).
class IDragContainer {
  public:
    virtual ~IDragContainer() = default;

    // The screen point in the container's local space as seen by the camera; none when it
    // cannot be projected there.
    virtual std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPosition,
                                                           const ICamera& camera) const = 0;
};

}  // namespace Velmora::scripts::GameLogic
