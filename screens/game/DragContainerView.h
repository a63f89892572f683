#pragma once

#include "engine/scene/Component.h"
#include "game_rules/ports/IDragContainer.h"
#include "game_rules/ports/PointerEventData.h"

namespace Velmora::scripts::UI {

// The scene draws straight into the window, so every press is seen by this one camera:
// screen points and world points are the same.
class ScreenCamera final : public GameLogic::ICamera {
  public:
    static const ScreenCamera& Instance();
};

// A container whose local space the rules move a dragged group in.
class DragContainerView final : public engine::Component, public GameLogic::IDragContainer {
  public:
    std::optional<GameLogic::Vector2> ScreenPointToLocalPoint(
        GameLogic::Vector2 screenPosition, const GameLogic::ICamera& camera) const override;
};

}  // namespace Velmora::scripts::UI
