#pragma once

#include "game_rules/BlockColor.h"
#include "game_rules/BlockGroupData.h"
#include "game_rules/BoolGrid.h"
#include "game_rules/ports/IDragContainer.h"
#include "game_rules/ports/IUIBlockPiece.h"
#include "game_rules/ports/Vector2.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Velmora::scripts::GameLogic {

// An offered group's view (BlockGroup): one piece view per filled shape cell, created column by
// column from the left and, within a column, from the top. The placement relies on that order.
class IBlockGroup {
  public:
    virtual ~IBlockGroup() = default;

    // Its piece views (`blocks`), borrowed from the pool, in creation order.
    virtual std::span<IUIBlockPiece* const> Blocks() const = 0;
    virtual int BlockCount() const = 0;
    virtual BlockColor Color() const = 0;
    // Its slot, 0 to 2.
    virtual int BlockGroupIndex() const = 0;
    // The group record it shows.
    virtual const std::shared_ptr<BlockGroupData<>>& Data() const = 0;
    // The shape grid of that record, [column][row], true for a filled cell.
    virtual const BoolGrid& Matrix() const = 0;

    // World position of the centre of shape cell (0, 0), filled or not.
    virtual Vector2 LeftTopPosition() const = 0;

    // Moves the view under another container, keeping its world position.
    virtual void SetParent(IDragContainer& container) = 0;
    // Empties the piece list, first giving the pieces back to their pool when asked.
    virtual void ClearBlocks(bool releaseToPool) = 0;
};

}  // namespace Velmora::scripts::GameLogic
