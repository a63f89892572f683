#include "block_generation/hard/BlockDifficultyGenerator.h"

#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/BoardQueries.h"
#include "block_generation/search/SearchOps.h"
#include "block_generation/search/TemplateShapes.h"
#include "game_rules/GameConstant.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <type_traits>

namespace Velmora::scripts::BlockGenerate {

using GameLogic::BlockDataMap;
using GameLogic::Vector2Int;

namespace {

std::span<const Vector2Int> CachedAnchors(int blockId) {
    const auto& cache = Constant::GameConstant::BlockCanPutPositionCached();
    const auto it = cache.find(blockId);
    if (it == cache.end()) return {};
    return it->second;
}

bool Contains(std::span<const int> ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The ids of `from`, each once, in order, that are not in `excluded`.
std::vector<int> DistinctNotIn(std::span<const int> from, std::span<const int> excluded) {
    std::vector<int> ids;
    for (const int id : from) {
        if (!Contains(excluded, id) && !Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

// What the trials of one ordered pair (first block p0, second p1) give, whatever the third
// block: how many trials there were and, for each that made a line with the two blocks
// crossing, the board after the clear (on which the third block must fit).
template <typename Ops>
struct PairSummary {
    int trials = 0;
    std::vector<typename Ops::Board> cleared;
};

template <typename Ops>
PairSummary<Ops> SummarizePair(const Ops& ops, const typename Ops::Board& board, int p0, int p1,
                               typename Ops::AnchorSet anchors1, typename Ops::AnchorSet anchors2) {
    PairSummary<Ops> summary;
    auto s1 = ops.Scratch(board);
    auto s2 = ops.Scratch(board);
    ops.ForEachFitAmong(board, p0, anchors1, [&](int x1, int y1) {
        const Vector2Int pos1(x1, y1);
        ops.Copy(board, s1);
        // The first block's own lines stay: it completes none anywhere, and the second block is
        // meant to finish a line together with it.
        ops.Place(s1, p0, pos1.x, pos1.y);
        int secondFits = 0;
        ops.ForEachFitAmong(s1, p1, anchors2, [&](int x2, int y2) {
            const Vector2Int pos2(x2, y2);
            ++secondFits;
            ops.Copy(s1, s2);
            ops.Place(s2, p1, pos2.x, pos2.y);
            if (ops.HasFullLine(s2) && BlockGenerateHelper::IsBlockCross(p0, p1, pos1, pos2)) {
                ops.ClearFullLines(s2);
                summary.cleared.push_back(s2);
            }
            return false;
        });
        // A first placement that leaves the second block no room is one failed trial.
        summary.trials += secondFits == 0 ? 1 : secondFits;
        return false;
    });
    return summary;
}

// Permutations::GetPermutations of three ids shuffled by RandomUtils::GetShuffle, with the
// same draws, held in place: a hard set tries this for every candidate set.
struct Orders {
    std::array<std::array<int, 3>, 6> orders{};
    std::size_t count = 0;
};

Orders ShuffledOrders(const std::array<int, 3>& ids, IRandomSource& random) {
    Orders result;
    // An id twice has no complete order, so nothing to shuffle and no draw.
    if (ids[0] == ids[1] || ids[0] == ids[2] || ids[1] == ids[2]) return result;
    // Depth first, the ids not yet used tried in index order.
    static constexpr std::array<std::array<int, 3>, 6> Indexes = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (std::size_t k = 0; k < Indexes.size(); ++k) {
        for (std::size_t i = 0; i < 3; ++i)
            result.orders[k][i] = ids[static_cast<std::size_t>(Indexes[k][i])];
    }
    result.count = Indexes.size();
    const int n = static_cast<int>(result.count);
    for (int i = 0; i < n; ++i) {
        const int j = random.Range(0, n);
        std::swap(result.orders[static_cast<std::size_t>(i)],
                  result.orders[static_cast<std::size_t>(j)]);
    }
    return result;
}

}  // namespace

class BlockDifficultyGenerator::PairTrials {
  public:
    std::map<std::pair<int, int>, PairSummary<MaskSearchOps>> byPair;

    // The cached anchors of an id on the generator's board, worked out once.
    MaskSearchOps::AnchorSet AnchorsOf(const MaskSearchOps& ops, int id) {
        if (id <= 0 || id >= TemplateShapes::IdBound) return ops.Anchors(CachedAnchors(id));
        auto& entry = anchors_[static_cast<std::size_t>(id)];
        if (!entry) entry = ops.Anchors(CachedAnchors(id));
        return *entry;
    }

  private:
    std::array<std::optional<MaskSearchOps::AnchorSet>, TemplateShapes::IdBound> anchors_{};
};

BlockDifficultyGenerator::BlockDifficultyGenerator(const BlockDataMap& board,
                                                   std::span<const int> ids,
                                                   engine::IStopwatch& stopwatch,
                                                   IRandomSource& random)
    : blocksIds_(RandomUtils::GetShuffle(ids, random)),
      blockDataMap_(board.Clone()),
      stopwatch_(stopwatch),
      random_(random),
      pairTrials_(std::make_unique<PairTrials>()) {
    const auto fit = BlockGenerateHelper::FindCanPutBlockIds(board, blocksIds_, -1);
    canNotPutBlockIds_ = DistinctNotIn(ids, fit);
    canPutAndClearBlockIds_ = BlockGenerateHelper::FindCanClearBlockIds(board, fit);
    canPutNoClearBlockIds_ = DistinctNotIn(fit, canPutAndClearBlockIds_);
}

BlockDifficultyGenerator::~BlockDifficultyGenerator() = default;

std::optional<std::vector<int>> BlockDifficultyGenerator::Generate(int diff) {
    if (diff != 3) return std::nullopt;
    auto results = GenerateDiff3();
    if (results.empty()) return std::nullopt;
    // Stable, so equal shares keep the order they were found in and a seeded game repeats.
    std::ranges::stable_sort(results, {}, &DiffSolutionResult::Diff);
    const auto& best = results.front().BlockIds;
    return std::vector<int>(best.begin(), best.end());
}

std::vector<BlockDifficultyGenerator::DiffSolutionResult>
BlockDifficultyGenerator::GenerateDiff3() {
    std::vector<DiffSolutionResult> results;
    if (canPutNoClearBlockIds_.empty() && canPutAndClearBlockIds_.empty()) return results;
    stopwatch_.Restart();
    for (const int a : canPutNoClearBlockIds_) {
        for (const int b : canPutNoClearBlockIds_) {
            for (const int c : canNotPutBlockIds_) {
                if (static_cast<int>(results.size()) >= LimitLen ||
                    stopwatch_.ElapsedMilliseconds() > TimeLimit) {
                    return results;
                }
                auto result = FindDiffSolution2({a, b, c}, blockDataMap_);
                if (result.Success) results.push_back(result);
            }
        }
    }
    return results;
}

BlockDifficultyGenerator::DiffSolutionResult BlockDifficultyGenerator::FindDiffSolution2(
    const std::array<int, 3>& testBlockIds, const BlockDataMap& board) {
    const auto orders = ShuffledOrders(testBlockIds, random_);
    int trials = 0;
    int successes = 0;
    WithSearchOps(board, [&](const auto& ops, const auto& start) {
        using Ops = std::remove_cvref_t<decltype(ops)>;
        for (const auto& order : std::span(orders.orders.data(), orders.count)) {
            const int p0 = order[0];
            const int p1 = order[1];
            const int p2 = order[2];
            const auto count = [&](const PairSummary<Ops>& summary) {
                trials += summary.trials;
                for (const auto& cleared : summary.cleared) {
                    if (ops.FitsAnywhere(cleared, p2)) ++successes;
                }
            };
            if constexpr (std::is_same_v<Ops, MaskSearchOps>) {
                // The pair's trials depend on the board alone, so on the generator's own
                // board they are worked out once.
                if (&board == &blockDataMap_) {
                    auto [it, added] = pairTrials_->byPair.try_emplace({p0, p1});
                    if (added) {
                        it->second =
                            SummarizePair(ops, start, p0, p1, pairTrials_->AnchorsOf(ops, p0),
                                          pairTrials_->AnchorsOf(ops, p1));
                    }
                    count(it->second);
                    continue;
                }
            }
            count(SummarizePair(ops, start, p0, p1, ops.Anchors(CachedAnchors(p0)),
                                ops.Anchors(CachedAnchors(p1))));
        }
    });
    DiffSolutionResult result;
    result.Success = successes > 0;
    // Only a set with no order at all has no trials; it is never a solution either.
    result.Diff = trials > 0 ? static_cast<float>(successes) / static_cast<float>(trials) : 0.0f;
    result.BlockIds = testBlockIds;
    return result;
}

int BlockDifficultyGenerator::GetCanPutPositions(int blockId, std::vector<Vector2Int>& putPositions,
                                                 const BlockDataMap& board) {
    return WithSearchOps(board, [&](const auto& ops, const auto& start) {
        int found = 0;
        ops.ForEachFitAmong(start, blockId, ops.Anchors(CachedAnchors(blockId)), [&](int x, int y) {
            putPositions.emplace_back(x, y);
            ++found;
            return false;
        });
        return found;
    });
}

namespace BlockGenerateHelper {

std::optional<std::vector<int>> GenerateAlgorithmHard(const BlockDataMap& board,
                                                      std::span<const int> ids,
                                                      engine::IStopwatch& stopwatch,
                                                      IRandomSource& random) {
    return BlockDifficultyGenerator(board, ids, stopwatch, random).Generate(3);
}

}  // namespace BlockGenerateHelper

}  // namespace Velmora::scripts::BlockGenerate
