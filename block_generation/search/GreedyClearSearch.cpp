/*
 * Fills three slots greedily by counting exposed edges after each trial placement. One template
 * does the search for both entry points, which differ in scan order and in the callback that may
 * end a slot early. It returns choices without touching the caller's ids; the entry points then
 * write the found ones over those ids and arrange the returned order.
 */
#include "block_generation/search/GreedyClearSearch.h"

#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/SearchOps.h"

#include <optional>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

namespace {

constexpr int Slots = 3;
constexpr int MinBlockId = 2;

enum class ScanOrder { ColumnsOuter, RowsOuter };

// One slot's result; pos has meaning only when id is not 0.
struct SlotChoice {
    int id = 0;
    GameLogic::Vector2Int pos;
};

// Runs the three slots from maxBlockId down; afterId() is asked after each id whether the slot
// ends there. Returns the choice of each slot (id 0 when the slot found nothing).
template <ScanOrder Order, typename Ops, typename AfterId>
std::array<SlotChoice, Slots> ChooseGreedySlots(const Ops& ops, const typename Ops::Board& board,
                                                int maxBlockId, AfterId&& afterId) {
    using Board = typename Ops::Board;
    // Keeps the board along with the choice, so the winner can become the next working board
    // without being placed again.
    struct Candidate {
        SlotChoice choice;
        Board board;
    };
    const int startEdges = ops.Edges(board);
    // One entry longer than the slots, because a slot writes its result as the bar for slot + 1,
    // and the last slot does so too.
    std::array<int, Slots + 1> bestClear;
    std::array<int, Slots + 1> bestPlain;
    bestClear.fill(startEdges);
    bestPlain.fill(startEdges);
    Board working = ops.Scratch(board);
    ops.Copy(board, working);
    Board scratch = ops.Scratch(board);
    Candidate clear{{}, ops.Scratch(board)};
    Candidate plain{{}, ops.Scratch(board)};
    std::array<SlotChoice, Slots> chosen{};
    for (int slot = 0; slot < Slots; ++slot) {
        clear.choice = {};
        plain.choice = {};
        for (int id = maxBlockId; id >= MinBlockId; --id) {
            const auto consider = [&](int x, int y) {
                ops.Copy(working, scratch);
                ops.Place(scratch, id, x, y);
                const int edges = ops.Edges(scratch);
                Candidate* taken = nullptr;
                // A placement that completes a line but does not beat bestClear can still land in
                // plain. This does not affect the winner: bestClear is then already lowered by a
                // clear candidate, which is preferred below, or both bars still shut the placement
                // out.
                if (edges < bestClear[slot] && ops.HasFullLine(scratch)) {
                    bestClear[slot] = edges;
                    taken = &clear;
                } else if (edges < bestPlain[slot]) {
                    bestPlain[slot] = edges;
                    taken = &plain;
                }
                if (taken != nullptr) {
                    taken->choice = {id, GameLogic::Vector2Int(x, y)};
                    ops.Copy(scratch, taken->board);
                }
                // Returning true would end the scan at this anchor; a later one may leave fewer
                // edges.
                return false;
            };
            if constexpr (Order == ScanOrder::ColumnsOuter) {
                ops.ForEachFit(working, id, consider);
            } else {
                ops.ForEachFitByRow(working, id, consider);
            }
            // Asked after a full scan of the id, so a slot tries maxBlockId completely even when
            // time has already run out.
            if (afterId()) break;
        }
        // Completing a line outranks the edge count. From 30 edges, a clearing placement that
        // leaves 28 beats a plain one that leaves 22, and the next slot must then get below 28.
        const Candidate* winner = clear.choice.id != 0   ? &clear
                                  : plain.choice.id != 0 ? &plain
                                                         : nullptr;
        // The working board and the next slot's bars stay as they are, so that slot is measured
        // against the starting edge count.
        if (winner == nullptr) continue;
        const int edges = winner == &clear ? bestClear[slot] : bestPlain[slot];
        bestClear[slot + 1] = edges;
        bestPlain[slot + 1] = edges;
        ops.Copy(winner->board, working);
        chosen[static_cast<std::size_t>(slot)] = winner->choice;
    }
    return chosen;
}

}  // namespace

std::vector<int> GenerateAlgorithmClear(const GameLogic::BlockDataMap& board,
                                        std::array<int, 3>& ids, int maxBlockId,
                                        std::vector<BlockPlaceInfo>& placeInfos,
                                        engine::IStopwatch& stopwatch, IRandomSource& random) {
    stopwatch.Restart();
    const auto chosen = WithSearchOps(board, [&](const auto& ops, const auto& b) {
        return ChooseGreedySlots<ScanOrder::ColumnsOuter>(ops, b, maxBlockId, [&stopwatch] {
            if (stopwatch.ElapsedMilliseconds() <= ClearSearchBudget) return false;
            stopwatch.Stop();
            return true;
        });
    });
    for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
        if (chosen[slot].id == 0) continue;
        ids[slot] = chosen[slot].id;
        // Slots without a choice add no entry, so an index in placeInfos need not match the slot
        // number.
        placeInfos.push_back({chosen[slot].id, chosen[slot].pos});
    }
    return RandomUtils::GetShuffle(ids, random);
}

std::array<int, 3> OfferNewBlockDramaAddClear201(const GameLogic::BlockDataMap& board,
                                                 std::array<int, 3>& initialValues,
                                                 int /*currentCord*/, int /*gameWayNum*/,
                                                 bool /*offerSimpleBlockState*/,
                                                 bool entropyThreshold, int blockLimit) {
    // This exit returns the ids in slot order, without the rotation applied at the end.
    if (entropyThreshold && board.EmptyCount() >= 40) return initialValues;
    const auto chosen = WithSearchOps(board, [&](const auto& ops, const auto& b) {
        return ChooseGreedySlots<ScanOrder::RowsOuter>(ops, b, blockLimit, [] { return false; });
    });
    for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
        if (chosen[slot].id != 0) initialValues[slot] = chosen[slot].id;
    }
    // The last slot moves to the front: slots holding 5, 8, 3 are returned as 3, 5, 8, while
    // initialValues keeps 5, 8, 3.
    return {initialValues[2], initialValues[0], initialValues[1]};
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
