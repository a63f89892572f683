#include "block_generation/search/DeathSearch.h"

#include "block_generation/search/BoardQueriesOn.h"
#include "block_generation/search/SearchOps.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

namespace {

// Marks in `placeable` (bit i for thirds[i]) every third that fits somewhere after first and
// then second, lines cleared after each. The thirds fit nowhere on the board and a placement
// only takes cells, so a third can fit only where a cleared line gave cells back: branches that
// clear nothing are passed over. Ends early once every third is marked.
template <typename Ops>
std::uint64_t MarkPlaceableThirds(const Ops& ops, const typename Ops::Board& board, int first,
                                  int second, std::span<const int> thirds, std::uint64_t placeable,
                                  typename Ops::Board& s1, typename Ops::Board& s2) {
    const std::uint64_t all = GameLogic::BoardMask::LowBits(static_cast<int>(thirds.size()));
    if (placeable == all) return placeable;
    ops.ForEachFit(board, first, [&](int x, int y) {
        ops.Copy(board, s1);
        ops.Place(s1, first, x, y);
        const bool firstCleared = ops.ClearFullLines(s1);
        return ops.ForEachFit(s1, second, [&](int x2, int y2) {
            ops.Copy(s1, s2);
            ops.Place(s2, second, x2, y2);
            if (!ops.ClearFullLines(s2) && !firstCleared) return false;
            for (std::uint64_t left = all & ~placeable; left != 0; left &= left - 1) {
                const int i = std::countr_zero(left);
                if (ops.FitsAnywhere(s2, thirds[static_cast<std::size_t>(i)])) {
                    placeable |= std::uint64_t{1} << i;
                }
            }
            return placeable == all;
        });
    });
    return placeable;
}

template <typename Ops>
std::optional<std::vector<int>> GenerateDeathOn(const Ops& ops, const typename Ops::Board& board,
                                                std::span<const int> blockIds,
                                                engine::IStopwatch& stopwatch) {
    stopwatch.Restart();
    const auto fit = SearchDetail::FindCanPutBlockIdsOn(ops, board, blockIds, -1);
    std::vector<int> noFit;
    for (const int id : blockIds) {
        if (SearchDetail::HasTemplate(id) && std::ranges::find(fit, id) == fit.end() &&
            std::ranges::find(noFit, id) == noFit.end()) {
            noFit.push_back(id);
        }
    }
    if (fit.empty() || noFit.empty()) return std::nullopt;

    // Which thirds the unordered pair {a, b} can be followed by, in either order: the pair
    // comes back as (b, a), and with repeats in the list, more often.
    std::map<std::pair<int, int>, std::uint64_t> placeableAfter;
    auto s1 = ops.Scratch(board);
    auto s2 = ops.Scratch(board);
    for (const int a : fit) {
        for (const int b : fit) {
            if (b == a) continue;
            if (stopwatch.ElapsedMilliseconds() >= DeathSearchBudget + 1) return std::nullopt;
            const auto key = std::minmax(a, b);
            auto found = placeableAfter.find(key);
            if (found == placeableAfter.end()) {
                std::uint64_t placeable = MarkPlaceableThirds(ops, board, a, b, noFit, 0, s1, s2);
                placeable = MarkPlaceableThirds(ops, board, b, a, noFit, placeable, s1, s2);
                found = placeableAfter.emplace(key, placeable).first;
            }
            for (std::size_t i = 0; i < noFit.size(); ++i) {
                if (((found->second >> i) & 1) == 0) return std::vector<int>{a, b, noFit[i]};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<int>> GenerateDeath(const GameLogic::BlockDataMap& board,
                                              std::span<const int> blockIds,
                                              engine::IStopwatch& stopwatch) {
    return WithSearchOps(board, [&](const auto& ops, const auto& b) {
        return GenerateDeathOn(ops, b, blockIds, stopwatch);
    });
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
