#pragma once

#include "game_rules/BlockDataMapExtra.h"
#include "game_rules/Vector2Int.h"
#include "game_rules/game/InsertionOrderedSet.h"
#include "game_rules/ports/IBlockGroup.h"
#include "game_rules/ports/IGameBoard.h"

#include <map>
#include <span>

namespace Velmora::scripts::GameLogic {

// The placement test of a dragged group view over the board view and the board model: which
// board cell lies under the group's anchor (the centre of shape cell (0, 0), filled or not)
// and whether the shape fits there. One per game; its map is reused by every test.
class BlockGroupOverBoardInfo {
  public:
    explicit BlockGroupOverBoardInfo(const IGameBoard& board) : _board(&board) {}

    // The group view last tested; null before the first test.
    IBlockGroup* Blocks() const { return _blocks; }
    void SetBlocks(IBlockGroup* blocks) { _blocks = blocks; }
    bool IsOk() const { return _isOk; }
    void SetIsOk(bool isOk) { _isOk = isOk; }
    // Local shape cell -> board cell for every filled cell of the last successful test.
    const std::map<Vector2Int, Vector2Int>& BlockPosMap() const { return _blockPosMap; }

    // The placement test; sets Blocks, IsOk and BlockPosMap and returns IsOk.
    bool Check(IBlockGroup& blockGroup, const BlockDataMapExtra& blockDataMap);
    // Adds the board cells of the last successful test, in the group's piece order.
    void TakeOverCells(InsertionOrderedSet<Vector2Int>& setCells) const;
    // Every given cell is among the board cells of the last test (true for none).
    bool ContainBoardCells(std::span<const Vector2Int> cells) const;

  private:
    IBlockGroup* _blocks = nullptr;
    bool _isOk = false;
    std::map<Vector2Int, Vector2Int> _blockPosMap;
    const IGameBoard* _board;
};

}  // namespace Velmora::scripts::GameLogic
