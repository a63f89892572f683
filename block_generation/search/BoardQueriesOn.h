#pragma once

#include "block_generation/search/TemplateShapes.h"

#include <algorithm>
#include <span>
#include <vector>

// The board queries written once against the board-operations contract (SearchOps.h), for the
// public queries and for the searches built on them.
namespace Velmora::scripts::BlockGenerate::SearchDetail {

inline bool HasTemplate(int id) {
    return TemplateShapes::Find(id) != nullptr;
}

// The ids, in input order and with repeats, whose template fits somewhere; at most cnt of them
// when cnt > 0.
template <typename Ops>
std::vector<int> FindCanPutBlockIdsOn(const Ops& ops, const typename Ops::Board& board,
                                      std::span<const int> ids, int cnt) {
    std::vector<int> fit;
    for (const int id : ids) {
        if (cnt > 0 && static_cast<int>(fit.size()) >= cnt) break;
        if (ops.FitsAnywhere(board, id)) fit.push_back(id);
    }
    return fit;
}

// Whether a, then b, then c can be placed, lines cleared after a and after b; every id has a
// template. s1 and s2 are scratch boards of the board's size.
template <typename Ops>
bool CanPutBlocksOn(const Ops& ops, const typename Ops::Board& board, int a, int b, int c,
                    typename Ops::Board& s1, typename Ops::Board& s2) {
    return ops.ForEachFit(board, a, [&](int x, int y) {
        ops.Copy(board, s1);
        ops.Place(s1, a, x, y);
        ops.ClearFullLines(s1);
        return ops.ForEachFit(s1, b, [&](int x2, int y2) {
            ops.Copy(s1, s2);
            ops.Place(s2, b, x2, y2);
            ops.ClearFullLines(s2);
            return ops.FitsAnywhere(s2, c);
        });
    });
}

template <typename Ops>
bool CanPutBlocksOn(const Ops& ops, const typename Ops::Board& board, int a, int b, int c) {
    auto s1 = ops.Scratch(board);
    auto s2 = ops.Scratch(board);
    return CanPutBlocksOn(ops, board, a, b, c, s1, s2);
}

// The first fitting placement of the id, in scan order, whose placement completes a line.
template <typename Ops>
bool CanCompleteLineOn(const Ops& ops, const typename Ops::Board& board, int id,
                       typename Ops::Board& scratch) {
    return ops.ForEachFit(board, id, [&](int x, int y) {
        ops.Copy(board, scratch);
        ops.Place(scratch, id, x, y);
        return ops.HasFullLine(scratch);
    });
}

}  // namespace Velmora::scripts::BlockGenerate::SearchDetail
