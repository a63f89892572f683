/*
 * Answers which blocks fit on a board and which can complete a line. The board searches run
 * through WithSearchOps, which supplies the operations and the board they work on. The three line
 * queries share one scan and differ in the limit they pass. IsBlockCross needs no board, as it
 * compares two shapes at given positions.
 */
#include "block_generation/search/BoardQueries.h"

#include "block_generation/search/BoardQueriesOn.h"
#include "block_generation/search/SearchOps.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

using GameLogic::BlockDataMap;

namespace {

// A cnt of 0 means no limit. A repeated id is tested and kept again, so it counts towards cnt each
// time.
std::vector<int> FindLineCompletingIds(const BlockDataMap& board, std::span<const int> ids,
                                       int cnt) {
    return WithSearchOps(board, [&](const auto& ops, const auto& b) {
        // One scratch board serves all trials, since each trial copies the board over it before
        // placing.
        auto scratch = ops.Scratch(b);
        std::vector<int> found;
        for (const int id : ids) {
            if (cnt > 0 && static_cast<int>(found.size()) >= cnt) break;
            if (SearchDetail::CanCompleteLineOn(ops, b, id, scratch)) found.push_back(id);
        }
        return found;
    });
}

}  // namespace

bool CanPut(const BlockDataMap& board, const BlockDataMap& shape, int x, int y) {
    return board.CanPut(shape, x, y);
}

std::vector<int> FindCanPutBlockIds(const BlockDataMap& board, std::span<const int> ids, int cnt) {
    return WithSearchOps(board, [&](const auto& ops, const auto& b) {
        return SearchDetail::FindCanPutBlockIdsOn(ops, b, ids, cnt);
    });
}

bool CheckCanClearBlock(const BlockDataMap& board, int blockId) {
    const int ids[] = {blockId};
    return !FindLineCompletingIds(board, ids, 1).empty();
}

std::vector<int> FindCanClearBlockIds(const BlockDataMap& board, std::span<const int> ids) {
    return FindLineCompletingIds(board, ids, 0);
}

std::vector<int> FindClearBlocks(const BlockDataMap& board, std::span<const int> ids, int cnt) {
    // The shared scan reads 0 as no limit, so without this line a request for no ids would return
    // all that match.
    if (cnt <= 0) return {};
    return FindLineCompletingIds(board, ids, cnt);
}

bool CanPutBlocks(const BlockDataMap& board, int a, int b, int c) {
    // Checked before the search because CanPutBlocksOn relies on every id having a template. Only
    // the order a, b, c is then tried, so three blocks that fit in another order can still give
    // false.
    for (const int id : {a, b, c}) {
        if (!SearchDetail::HasTemplate(id)) {
            throw std::invalid_argument(fmt::format(
                "BlockGenerateHelper - CanPutBlocks failed. no template for id:{0}", id));
        }
    }
    return WithSearchOps(board, [&](const auto& ops, const auto& start) {
        return SearchDetail::CanPutBlocksOn(ops, start, a, b, c);
    });
}

bool IsBlockCross(int blockId1, int blockId2, GameLogic::Vector2Int pos1,
                  GameLogic::Vector2Int pos2) {
    const TemplateShape* first = TemplateShapes::Find(blockId1);
    const TemplateShape* second = TemplateShapes::Find(blockId2);
    if (first == nullptr || second == nullptr) return false;
    for (const auto& a : first->cells) {
        for (const auto& b : second->cells) {
            // The cells need not touch or overlap: board cells (2, 0) and (2, 7) share x and are
            // enough.
            if (a.x + pos1.x == b.x + pos2.x || a.y + pos1.y == b.y + pos2.y) return true;
        }
    }
    return false;
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
