/*
 * Builds offers by trial placement: copy the board, place a block, then look at full lines,
 * remaining fits or exposed edges. The searches run on the board type that WithSearchOps hands
 * them and give back plain ids and anchors, so their results do not depend on that type. One
 * template finds a block that completes no line; it serves both the single lookup and the
 * three-slot offer, which feeds it a board that fills up and a list of used ids.
 */
#include "block_generation/search/EasySetSearches.h"

#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/BoardQueriesOn.h"
#include "block_generation/search/SearchOps.h"
#include "block_generation/search/TemplateIds.h"

#include <algorithm>
#include <array>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

using GameLogic::BlockDataMap;

namespace {

// A found block and its anchor. Id 0 means nothing was found, and x and y then carry no meaning.
struct NotClearPick {
    int id = 0;
    int x = 0;
    int y = 0;
};

template <typename Ops>
NotClearPick FindNotClearBlockOn(const Ops& ops, const typename Ops::Board& board,
                                 std::span<const int> shuffledBlockIds,
                                 std::vector<int>& notClearBlockIds, typename Ops::Board& scratch) {
    for (const int id : shuffledBlockIds) {
        if (std::ranges::find(notClearBlockIds, id) != notClearBlockIds.end()) continue;
        bool fits = false;
        NotClearPick last{id};
        // The first fit is not enough to accept an id, because a later anchor may still complete a
        // line. The scan therefore goes on after a harmless anchor and stops at the first one that
        // leaves a full line, which rules the id out. If id fits at three anchors and the third
        // completes a line, it is dropped although two were fine.
        const bool clears = ops.ForEachFit(board, id, [&](int x, int y) {
            fits = true;
            ops.Copy(board, scratch);
            ops.Place(scratch, id, x, y);
            if (ops.HasFullLine(scratch)) return true;
            last.x = x;
            last.y = y;
            return false;
        });
        if (!fits || clears) continue;
        // Recorded only on success, so ids that were passed over can be tried again on a later
        // call with another board.
        notClearBlockIds.push_back(id);
        return last;
    }
    return {};
}

}  // namespace

int FindNotClearBlocks(const BlockDataMap& board, std::span<const int> shuffledBlockIds,
                       std::vector<int>& notClearBlockIds,
                       std::optional<BlockDataMap>& notClearedDataMap) {
    const NotClearPick pick = WithSearchOps(board, [&](const auto& ops, const auto& b) {
        auto scratch = ops.Scratch(b);
        return FindNotClearBlockOn(ops, b, shuffledBlockIds, notClearBlockIds, scratch);
    });
    // Dropped before the early return, so a board left from a previous call cannot be mistaken for
    // this result.
    notClearedDataMap.reset();
    if (pick.id == 0) return 0;
    notClearedDataMap = board.Clone();
    // The search placed the block on its own scratch board, so the placement is repeated here on a
    // clone of the caller's board.
    GridSearchOps(board).Place(*notClearedDataMap, pick.id, pick.x, pick.y);
    return pick.id;
}

std::optional<std::vector<int>> GenerateAlgorithmAddNoClear(const BlockDataMap& board,
                                                            ScoreBand band, IRandomSource& random) {
    auto result = WeightRandomId(band, 3, random);
    if (!result) return std::nullopt;
    WithSearchOps(board, [&](const auto& ops, const auto& b) {
        auto work = ops.Scratch(b);
        ops.Copy(b, work);
        auto scratch = ops.Scratch(b);
        std::vector<int> used;
        auto shuffled = BandTemplateIds(band);
        for (auto& slot : *result) {
            shuffled = RandomUtils::GetShuffle(shuffled, random);
            const NotClearPick pick = FindNotClearBlockOn(ops, work, shuffled, used, scratch);
            // Leaves the lambda, not just this slot, so later slots keep their weighted ids too.
            // Those ids were never entered in used and may equal one already found.
            if (pick.id == 0) return;
            slot = pick.id;
            // No clearing is needed after this: a pick is accepted only if none of its anchors
            // leaves a full line.
            ops.Place(work, pick.id, pick.x, pick.y);
        }
    });
    return result;
}

std::vector<int> GenerateAlgorithmCanPutNoDie(const BlockDataMap& board,
                                              std::span<const int> blockPool,
                                              IRandomSource& random) {
    return WithSearchOps(board, [&](const auto& ops, const auto& b) {
        const auto fit = SearchDetail::FindCanPutBlockIdsOn(ops, b, blockPool, -1);
        std::vector<int> none{1, 1, 1};
        if (fit.empty()) return none;
        // The empty check above is what allows these dereferences. Braced initialisers are
        // evaluated left to right, so the three draws happen in slot order.
        const std::vector<int> t{*RandomUtils::Random(fit, random),
                                 *RandomUtils::Random(fit, random),
                                 *RandomUtils::Random(fit, random)};
        static constexpr std::array<std::array<int, 3>, 6> Orders = {
            {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
        auto s1 = ops.Scratch(b);
        auto s2 = ops.Scratch(b);
        for (const auto& order : Orders) {
            if (SearchDetail::CanPutBlocksOn(ops, b, t[order[0]], t[order[1]], t[order[2]], s1,
                                             s2)) {
                // Returns the drawn order, not the order that worked. If only {2, 0, 1} succeeds,
                // the blocks must be placed as t[2], t[0], t[1], yet t comes back as drawn.
                return t;
            }
        }
        return none;
    });
}

std::vector<int> GenerateRevivalBlocks(const BlockDataMap& board, std::span<const int> ids) {
    return WithSearchOps(board, [&](const auto& ops, const auto& b) {
        std::vector<int> result{1, 1, 1};
        int best = ops.Edges(b);
        auto scratch = ops.Scratch(b);
        for (const int id : ids) {
            ops.ForEachFit(b, id, [&](int x, int y) {
                ops.Copy(b, scratch);
                ops.Place(scratch, id, x, y);
                const int edges = ops.Edges(scratch);
                // Edges are counted with completed lines still on the board. Starting from 20
                // edges, placements leaving 22, 20, 18 and 18 are rejected, taken, taken and
                // taken, so the last one stands.
                if (edges <= best) {
                    result[1] = id;
                    best = edges;
                }
                return false;
            });
        }
        return result;
    });
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
