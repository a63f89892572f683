#pragma once

#include "block_generation/search/BestEdgeRecord.h"
#include "block_generation/search/BlockGenerateBestPositionFinder.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/GameConstant.h"

#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate {

// The evolution search: three blocks whose placement, one after another without clearing,
// leaves the most exposed edges on the board (with FindMin the fewest).
class BlockGenerateBestWayFinder : public BestEdgeRecord {
  public:
    // Milliseconds each phase may run; read after each pair, then after each third block.
    static constexpr int PhaseBudget = Constant::GameConstant::FindBestWayTimeout;

    // The board is borrowed and only read; it must outlive the finder.
    BlockGenerateBestWayFinder(const GameLogic::BlockDataMap& board, bool findMin);

    // Phase 1, the pair: for every ordered pair (blockIds[i], blockIds[j]) of different values,
    // i outer, every placement of the first and then of the second; a pair is taken when it
    // beats every pair before it, so the first pair in list order to reach the best count wins
    // ties, and while no pair could be placed at all every pair replaces the result. Ends once
    // the stopwatch (restarted here) reads more than 60 ms after a pair.
    //
    // Phase 2, the third block, run when phase 1 found a pair: the stopwatch is restarted and
    // the best forgotten; each candidate k, in list order, is scored as the triple
    // [pair, k] by the same walk (every placement of the pair's first, second, then k) and
    // taken by the same rule, so the first candidate to reach the best count wins and, while
    // none could be placed, every candidate replaces the result. The candidates are the ids of
    // blockIds other than the pair's two (all of blockIds when it holds no other). Ends once
    // the stopwatch reads more than 60 ms after a candidate.
    //
    // Afterwards ResultBlockIds holds the pair and its third; it stays empty when blockIds
    // holds no two different ids.
    void FindBestBlocks(std::span<const int> blockIds, engine::IStopwatch& stopwatch);

    void ResetBest() { ForgetBest(); }
    // Takes the position finder's best and a copy of ids when there is no best yet or the
    // finder's is better.
    void UpdateResult(const BlockGenerateBestPositionFinder& finder, std::span<const int> ids) {
        Take(finder.BestEdgeNum(), ids);
    }

  private:
    const GameLogic::BlockDataMap& blockDataMap_;
};

}  // namespace Velmora::scripts::BlockGenerate
