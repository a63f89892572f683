#pragma once

#include "game_rules/ports/IBlockTreasure.h"
#include "game_rules/ports/IUIBlockPiece.h"

namespace Velmora::scripts::GameLogic {

// The view pools the rules take pieces and markers from (GameItemPoolComponent). Everything
// handed out stays owned by the pool; Release hides a piece and keeps it for reuse.
class IGameItemPool {
  public:
    virtual ~IGameItemPool() = default;

    // A piece view from the block-piece pool (`GetItemBlock`).
    virtual IUIBlockPiece& GetItemBlock() = 0;
    // Gives a piece back to its pool (`GameItemPoolBehaviour.Release`).
    virtual void Release(IUIBlockPiece& piece) = 0;
    // A marker from the treasure-marker pool (`BlockTreasurePool`).
    virtual IBlockTreasure& GetBlockTreasure() = 0;
};

}  // namespace Velmora::scripts::GameLogic
