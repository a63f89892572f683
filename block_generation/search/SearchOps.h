#pragma once

#include "block_generation/search/GridSearchOps.h"
#include "block_generation/search/MaskSearchOps.h"
#include "game_rules/BlockDataMap.h"

#include <utility>

namespace Velmora::scripts::BlockGenerate {

// Runs a search written against the board-operations contract on the path the board takes:
// its occupancy word when it keeps one (at most 64 cells, word not switched off), its grids
// otherwise. Both paths give the same answers and make the same random draws and stopwatch
// readings; the word is only faster. f is called as f(ops, board) with the board in the path's
// own form (a copy in the word, the map itself on the grids; searches never write to it).
template <typename F>
decltype(auto) WithSearchOps(const GameLogic::BlockDataMap& board, F&& f) {
    if (board.UsesMaskPath()) {
        const MaskSearchOps ops(board);
        return std::forward<F>(f)(ops, MaskSearchOps::Load(board));
    }
    const GridSearchOps ops(board);
    return std::forward<F>(f)(ops, GridSearchOps::Load(board));
}

}  // namespace Velmora::scripts::BlockGenerate
