#pragma once

#include "block_generation/search/BlockGenerateBestPositionFinder.h"
#include "block_generation/search/TemplateShapes.h"

#include <algorithm>
#include <span>

// The walk behind BlockGenerateBestPositionFinder::FindBestWay, written once against the
// board-operations contract (SearchOps.h).
namespace Velmora::scripts::BlockGenerate::SearchDetail {

// Placing a shape changes the edge count by at most its perimeter either way, so a board whose
// remaining blocks' perimeters cannot carry its count past the best is not worth walking.
inline bool CannotBeat(const BlockGenerateBestPositionFinder& finder, int edges, int perimeters) {
    if (finder.BestEdgeNum() < 0) return false;
    return finder.FindMin() ? !finder.IsBetter(std::max(edges - perimeters, 0))
                            : !finder.IsBetter(edges + perimeters);
}

// scratch holds one board per level, at least endIdx of them.
template <typename Ops>
void FindBestWayOn(const Ops& ops, BlockGenerateBestPositionFinder& finder,
                   const typename Ops::Board& board, std::span<const int> ids, int curIdx,
                   int endIdx, std::span<typename Ops::Board> scratch) {
    const int edges = ops.Edges(board);
    if (curIdx == endIdx) {
        finder.Consider(edges, ids);
        return;
    }
    int perimeters = 0;
    for (int k = curIdx; k < endIdx; ++k) {
        const TemplateShape* shape = TemplateShapes::Find(ids[static_cast<std::size_t>(k)]);
        if (shape == nullptr) return;  // that block fits nowhere: no final board below here
        perimeters += shape->perimeter;
    }
    if (CannotBeat(finder, edges, perimeters)) return;
    const int id = ids[static_cast<std::size_t>(curIdx)];
    auto& next = scratch[static_cast<std::size_t>(curIdx)];
    ops.ForEachFit(board, id, [&](int x, int y) {
        ops.Copy(board, next);
        ops.Place(next, id, x, y);
        FindBestWayOn(ops, finder, next, ids, curIdx + 1, endIdx, scratch);
        return CannotBeat(finder, edges, perimeters);
    });
}

}  // namespace Velmora::scripts::BlockGenerate::SearchDetail
