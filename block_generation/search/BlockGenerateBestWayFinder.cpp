/*
 * Picks three block ids in two timed phases: the best ordered pair, then the best third block for
 * it. Both phases use one walk lambda, which runs the bounded search on a local position finder
 * and copies its best here through UpdateResult. Placements are learned once from the starting
 * board and serve both phases, while the plan is rebuilt for each list.
 */
#include "block_generation/search/BlockGenerateBestWayFinder.h"

#include "block_generation/search/BestWaySearch.h"
#include "block_generation/search/SearchOps.h"

#include <algorithm>
#include <array>

namespace Velmora::scripts::BlockGenerate {

BlockGenerateBestWayFinder::BlockGenerateBestWayFinder(const GameLogic::BlockDataMap& board,
                                                       bool findMin)
    : BestEdgeRecord(findMin), blockDataMap_(board) {}

void BlockGenerateBestWayFinder::FindBestBlocks(std::span<const int> blockIds,
                                                engine::IStopwatch& stopwatch) {
    WithSearchOps(blockDataMap_, [&](const auto& ops, const auto& board) {
        BlockGenerateBestPositionFinder finder(blockDataMap_, FindMin());
        std::vector scratch(3, ops.Scratch(board));
        SearchDetail::WalkBounds bounds;
        bounds.Learn(ops, board, blockIds, scratch[0]);
        SearchDetail::WalkPlan plan;
        // Places the first `placed` entries; the result keeps all three.
        const auto walk = [&](const std::array<int, 3>& ids, int placed) {
            SearchDetail::WalkFrom(ops, finder, bounds, plan, board, ids, 0, placed,
                                   std::span(scratch.data(), scratch.size()));
            // The finder keeps its best from list to list, so once there is a count, a walk that
            // does not improve it offers the same one again; Take refuses that and the earlier ids
            // stay.
            UpdateResult(finder, ids);
            return stopwatch.ElapsedMilliseconds() > PhaseBudget;
        };

        std::array<int, 3> ids{0, 0, 0};
        stopwatch.Restart();
        bool spent = false;
        for (std::size_t i = 0; i < blockIds.size() && !spent; ++i) {
            ids[0] = blockIds[i];
            for (std::size_t j = 0; j < blockIds.size() && !spent; ++j) {
                ids[1] = blockIds[j];
                if (ids[1] == ids[0]) continue;
                spent = walk(ids, 2);
            }
        }
        if (ResultBlockIds().empty()) return;

        // Copied out because the walks of the second phase overwrite the result.
        const int first = ResultBlockIds()[0];
        const int second = ResultBlockIds()[1];
        std::vector<int> candidates;
        for (const int id : blockIds) {
            if (id != first && id != second) candidates.push_back(id);
        }
        // With ids 3 and 8 alone, the triples tried are 3, 8, 3 and 3, 8, 8.
        if (candidates.empty()) candidates.assign(blockIds.begin(), blockIds.end());
        stopwatch.Restart();
        // Both bests must go together: a pair's count of 40 left in the finder would cut every
        // triple that reaches only 38 when looking for the most.
        ResetBest();
        finder.ResetState();
        for (const int third : candidates) {
            const std::array<int, 3> triple{first, second, third};
            // The time is read after the walk, so the first candidate is tried in any case and
            // replaces the 0 the pair phase left in the third entry.
            if (walk(triple, 3)) break;
        }
    });
}

}  // namespace Velmora::scripts::BlockGenerate
