/*
 * Tests whether a dragged group fits the board at its anchor and remembers the board cells it
 * would take. Check rewrites the remembered group, flag and cell map on each call, and the other
 * two methods only read that result, so they answer for the latest test.
 */
#include "game_rules/game/BlockGroupOverBoardInfo.h"

#include <algorithm>

namespace Velmora::scripts::GameLogic {

bool BlockGroupOverBoardInfo::Check(IBlockGroup& blockGroup,
                                    const BlockDataMapExtra& blockDataMap) {
    _blocks = &blockGroup;
    // Emptied before the early returns, so after a failed test TakeOverCells adds nothing.
    _blockPosMap.clear();
    _isOk = false;

    const std::optional<Vector2Int> anchor =
        _board->TryGetOverCellPos(blockGroup.LeftTopPosition());
    if (!anchor || anchor->x < 0 || anchor->y < 0) return false;
    if (!blockDataMap.CanPut(blockGroup.Matrix(), anchor->x, anchor->y)) return false;

    // With the anchor at (3, 4), filled shape cell (1, 0) maps to board cell (4, 4).
    BlockDataMap::GetOffsetMatrixMap(blockGroup.Matrix(), *anchor, _blockPosMap);
    _isOk = true;
    return _isOk;
}

void BlockGroupOverBoardInfo::TakeOverCells(InsertionOrderedSet<Vector2Int>& setCells) const {
    if (!_blocks) return;
    for (const IUIBlockPiece* piece : _blocks->Blocks()) {
        if (!piece) continue;
        const auto it = _blockPosMap.find(piece->Loc());
        if (it != _blockPosMap.end()) setCells.insert(it->second);
    }
}

bool BlockGroupOverBoardInfo::ContainBoardCells(std::span<const Vector2Int> cells) const {
    return std::all_of(cells.begin(), cells.end(), [this](const Vector2Int& cell) {
        return std::any_of(_blockPosMap.begin(), _blockPosMap.end(),
                           [&cell](const auto& entry) { return entry.second == cell; });
    });
}

}  // namespace Velmora::scripts::GameLogic
