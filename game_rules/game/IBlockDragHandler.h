#pragma once

#include "game_rules/ports/IUIBlockGroupSlot.h"
#include "game_rules/ports/PointerEventData.h"
#include "game_rules/ports/Vector2.h"

namespace Velmora::scripts::GameLogic {

// What the screen's pointer relay drives: pointer down (or drag start) on a slot, every drag
// step, and the drag's end (also the pointer going up, so a release arrives twice).
class IBlockDragHandler {
  public:
    virtual ~IBlockDragHandler() = default;

    // The slot may be null (the pointer was over no slot).
    virtual void OnBlockSelect(IUIBlockGroupSlot* blockGroupSlot, Vector2 screenPos) = 0;
    virtual void OnDragMove(const PointerEventData& eventData) = 0;
    virtual void OnDragEnd(const PointerEventData& eventData) = 0;
};

}  // namespace Velmora::scripts::GameLogic
