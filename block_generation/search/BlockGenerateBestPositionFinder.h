#pragma once

#include "block_generation/search/BestEdgeRecord.h"
#include "game_rules/BlockDataMap.h"

#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// Walks every way of placing a list of blocks one after another (no lines cleared) and keeps
// the exposed-edge count of the best final board: the most, or with FindMin the fewest. Its
// best carries over from one FindBestWay to the next until ResetState, so a run over several
// lists keeps the best of all of them.
class BlockGenerateBestPositionFinder : public BestEdgeRecord {
  public:
    // The board is borrowed and only read; it must outlive the finder.
    BlockGenerateBestPositionFinder(const GameLogic::BlockDataMap& board, bool findMin);

    // No best yet (-1), no result.
    void ResetState();

    // Every placement of ids[curIdx] (x outer, y inner) where it fits on the board, then on each
    // such board every placement of ids[curIdx + 1], up to endIdx (exclusive); each final board
    // is offered to Consider. Branches that cannot beat the best found so far are cut: the best
    // and the result come out as a walk of every branch would leave them. endIdx beyond ids, or
    // curIdx beyond endIdx, throws std::out_of_range.
    void FindBestWay(const GameLogic::BlockDataMap& board, std::span<const int> ids, int curIdx,
                     int endIdx);

    // A final board's edge count: taken, with a copy of ids as the result, when there is no best
    // yet or it is better. True when taken.
    bool Consider(int edgeNum, std::span<const int> ids) { return Take(edgeNum, ids); }

    const GameLogic::BlockDataMap& BlockDataMap() const { return blockDataMap_; }

  private:
    const GameLogic::BlockDataMap& blockDataMap_;
};

}  // namespace Velmora::scripts::BlockGenerate
