#pragma once

#include "game_rules/ports/IBlockGroup.h"
#include "game_rules/ports/Vector2.h"

#include <memory>

namespace Velmora::scripts::GameLogic {

class IGameBoard;

// One of the three offer slots (UIBlockGroupSlot). It owns the group view it holds.
class IUIBlockGroupSlot {
  public:
    virtual ~IUIBlockGroupSlot() = default;

    // Its group view; null when empty.
    virtual IBlockGroup* BlockGroup() const = 0;
    // A return movement is running.
    virtual bool IsBusy() const = 0;
    // Whether a group put into it is shown at once.
    virtual bool BlockVisible() const = 0;
    // Not busy, holds a group, and that group is not disabled.
    virtual bool IsDragable() const = 0;

    // Stores the touch point as finger offset and the lift towards the board.
    virtual void UpdateFingerOffset(Vector2 screenPosition, IGameBoard& board) = 0;
    // True: full size, lifted, no shadow. False: the group moves back into the slot (busy
    // meanwhile).
    virtual void SetSelected(bool selected) = 0;
    // Places the group at dragPosition + drag offset - finger offset, in its container's space.
    virtual void UpdateBlockGroupPosition(Vector2 dragPosition) = 0;
    // The slot's group becomes the argument; none empties the slot and hides what comes next.
    virtual void SetBlock(std::unique_ptr<IBlockGroup> blockGroup) = 0;
    // Destroys the (already emptied) group view and empties the slot; nothing when empty.
    virtual void OnPlace() = 0;
};

}  // namespace Velmora::scripts::GameLogic
