/*
 * Looks for three ids in which one block fits nowhere at first and gets room from a line cleared
 * beforehand. The entry point lets WithSearchOps choose the board operations and hands the work to
 * one template. That template draws a weighted fallback, walks blocked id, partner and partner
 * anchor in nested loops, and leaves at the first hit. Trials happen on two scratch boards that
 * are refilled from the step before, so the input board stays unchanged.
 */
#include "block_generation/search/DieSearch.h"

#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/BoardQueriesOn.h"
#include "block_generation/search/SearchOps.h"
#include "block_generation/search/TemplateIds.h"

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

namespace {

template <typename Ops>
std::optional<std::vector<int>> GenerateAlgorithmDieOn(const Ops& ops,
                                                       const typename Ops::Board& board,
                                                       ScoreBand band, bool addToGameData,
                                                       engine::IStopwatch& stopwatch,
                                                       IRandomSource& random) {
    stopwatch.Restart();
    // Drawn before the shuffle below: both take from the same random source, so swapping them
    // would change the result for a given random sequence.
    auto fallback = WeightRandomId(band, 3, random);
    if (!fallback) return std::nullopt;
    const auto ids = RandomUtils::GetShuffle(BandTemplateIds(band), random);
    auto scratch = ops.Scratch(board);
    auto scratch2 = ops.Scratch(board);
    for (const int id : ids) {
        if (!SearchDetail::HasTemplate(id) || ops.FitsAnywhere(board, id)) continue;
        for (const int c : ids) {
            if (!SearchDetail::HasTemplate(c) || c == id) continue;
            for (int x = 0; x < ops.Width(); ++x) {
                for (int y = 0; y < ops.Height(); ++y) {
                    // Read before the fit test, so anchors where c does not fit use up time too. A
                    // reading of 500 goes on, 501 returns.
                    if (stopwatch.ElapsedMilliseconds() > DieSearchBudget) return fallback;
                    if (!ops.Fits(board, c, x, y)) continue;
                    ops.Copy(board, scratch);
                    ops.Place(scratch, c, x, y);
                    const bool partnerCleared = ops.ClearFullLines(scratch);
                    // id fits nowhere on the board and placing c only takes cells, so this can
                    // hold only when c completed a line that gave cells back.
                    if (addToGameData && ops.Fits(scratch, id, x, y)) {
                        // The drawn ids are overwritten only on this path, which returns at once,
                        // so the other exits still see them as drawn.
                        auto& result = *fallback;
                        result[0] = c;
                        result[2] = id;
                        // Lines that id completes are not cleared here, so id2 has to fit with
                        // those cells still taken.
                        ops.Place(scratch, id, x, y);
                        for (const int id2 : ids) {
                            if (ops.FitsAnywhere(scratch, id2)) {
                                result[1] = id2;
                                break;
                            }
                        }
                        return RandomUtils::GetShuffle(result, random);
                    }
                    int third = 0;
                    for (const int id2 : ids) {
                        const bool found = ops.ForEachFit(scratch, id2, [&](int x2, int y2) {
                            ops.Copy(scratch, scratch2);
                            ops.Place(scratch2, id2, x2, y2);
                            // id fits nowhere on the board; without a cleared line the board
                            // keeps every cell it had, so id cannot fit.
                            if (!ops.ClearFullLines(scratch2) && !partnerCleared) return false;
                            // Tests one anchor, not the whole board: a trial after which id would
                            // fit only elsewhere is passed over.
                            return ops.Fits(scratch2, id, x2, y2);
                        });
                        if (found) {
                            third = id2;
                            break;
                        }
                    }
                    if (third != 0) {
                        return RandomUtils::GetShuffle(std::vector<int>{id, c, third}, random);
                    }
                }
            }
        }
    }
    return RandomUtils::GetShuffle(*fallback, random);
}

}  // namespace

std::optional<std::vector<int>> GenerateAlgorithmDie(const GameLogic::BlockDataMap& board,
                                                     ScoreBand band, bool addToGameData,
                                                     engine::IStopwatch& stopwatch,
                                                     IRandomSource& random) {
    return WithSearchOps(board, [&](const auto& ops, const auto& b) {
        return GenerateAlgorithmDieOn(ops, b, band, addToGameData, stopwatch, random);
    });
}

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
