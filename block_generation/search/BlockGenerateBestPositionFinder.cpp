/*
 * Searches the placements of a list of blocks for the best final edge count. FindBestWay checks
 * its indexes, learns each id's placements on the starting board, and hands over to WalkFrom,
 * which reports final boards back through Consider. The best stays in the base class, so a later
 * call starts from it and can cut branches sooner.
 */
#include "block_generation/search/BlockGenerateBestPositionFinder.h"

#include "block_generation/search/BestWaySearch.h"
#include "block_generation/search/SearchOps.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::scripts::BlockGenerate {

BlockGenerateBestPositionFinder::BlockGenerateBestPositionFinder(
    const GameLogic::BlockDataMap& board, bool findMin)
    : BestEdgeRecord(findMin), blockDataMap_(board) {}

void BlockGenerateBestPositionFinder::ResetState() {
    ForgetBest();
    ClearResult();
}

void BlockGenerateBestPositionFinder::FindBestWay(const GameLogic::BlockDataMap& board,
                                                  std::span<const int> ids, int curIdx,
                                                  int endIdx) {
    // curIdx equal to endIdx is accepted: no block is placed and the board's own edge count goes
    // to Consider.
    if (curIdx < 0 || curIdx > endIdx || endIdx > static_cast<int>(ids.size())) {
        throw std::out_of_range(fmt::format(
            "BlockGenerateBestPositionFinder - FindBestWay failed. curIdx:{0} endIdx:{1} ids:{2}",
            curIdx, endIdx, ids.size()));
    }
    WithSearchOps(board, [&](const auto& ops, const auto& b) {
        // Levels index this by position in ids; the extra board gives Learn one to work on even
        // when endIdx is 0.
        std::vector scratch(static_cast<std::size_t>(endIdx) + 1, ops.Scratch(b));
        SearchDetail::WalkBounds bounds;
        bounds.Learn(ops, b, ids.subspan(static_cast<std::size_t>(curIdx)), scratch.back());
        SearchDetail::WalkPlan plan;
        SearchDetail::WalkFrom(ops, *this, bounds, plan, b, ids, curIdx, endIdx,
                               std::span(scratch.data(), scratch.size()));
    });
}

}  // namespace Velmora::scripts::BlockGenerate
