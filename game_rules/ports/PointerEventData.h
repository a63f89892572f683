#pragma once

#include "game_rules/ports/Vector2.h"

namespace Velmora::scripts::GameLogic {

// The camera that rendered a press. Opaque to the rules: they only hand it back to the view
// that converts screen points (IDragContainer).
class ICamera {
  public:
    virtual ~ICamera() = default;
};

// A pointer event of a drag, as far as the rules read it.
struct PointerEventData {
    Vector2 position;                           // screen position
    const ICamera* pressEventCamera = nullptr;  // none when the press had no camera
};

}  // namespace Velmora::scripts::GameLogic
