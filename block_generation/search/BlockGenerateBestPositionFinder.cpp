#include "block_generation/search/BlockGenerateBestPositionFinder.h"

#include "block_generation/search/BestWaySearch.h"
#include "block_generation/search/SearchOps.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::scripts::BlockGenerate {

BlockGenerateBestPositionFinder::BlockGenerateBestPositionFinder(
    const GameLogic::BlockDataMap& board, bool findMin)
    : blockDataMap_(board), findMin_(findMin) {
    ResetState();
}

void BlockGenerateBestPositionFinder::ResetState() {
    bestEdgeNum_ = -1;
    resultBlockIds_.clear();
}

void BlockGenerateBestPositionFinder::FindBestWay(const GameLogic::BlockDataMap& board,
                                                  std::span<const int> ids, int curIdx,
                                                  int endIdx) {
    if (curIdx < 0 || curIdx > endIdx || endIdx > static_cast<int>(ids.size())) {
        throw std::out_of_range(fmt::format(
            "BlockGenerateBestPositionFinder - FindBestWay failed. curIdx:{0} endIdx:{1} ids:{2}",
            curIdx, endIdx, ids.size()));
    }
    WithSearchOps(board, [&](const auto& ops, const auto& b) {
        std::vector scratch(static_cast<std::size_t>(endIdx), ops.Scratch(b));
        SearchDetail::FindBestWayOn(ops, *this, b, ids, curIdx, endIdx,
                                    std::span(scratch.data(), scratch.size()));
    });
}

bool BlockGenerateBestPositionFinder::IsBetter(int edgeNum) const {
    if (bestEdgeNum_ == -1) return true;
    return findMin_ ? edgeNum < bestEdgeNum_ : edgeNum > bestEdgeNum_;
}

bool BlockGenerateBestPositionFinder::Consider(int edgeNum, std::span<const int> ids) {
    if (!IsBetter(edgeNum)) return false;
    bestEdgeNum_ = edgeNum;
    resultBlockIds_.assign(ids.begin(), ids.end());
    return true;
}

}  // namespace Velmora::scripts::BlockGenerate
