/*
 * Works out the expected answer of each block search by trying placements one at a time on copies
 * of the board. Ids become shapes through Shape, and the functions keep nothing between calls;
 * within FindBestBlocks, one BestWay carries its best score from walk to walk. The death and die
 * searches clear full lines inside a trial, while the best-way, greedy and revival searches count
 * edges with full lines still standing. Most ties are settled by which placement comes first, so
 * the nesting and direction of the loops are part of the answer. GenerateAlgorithmDie also takes
 * random draws, whose order matters as much as its result.
 */
#pragma once

#include "block_generation/random/RandomUtils.h"
#include "block_generation/search/ScoreBand.h"
#include "block_generation/search/TemplateIds.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/GameConstant.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

// The searches as plainly as they can be written: every loop over every position, a copy of
// the board for every trial, nothing cut. The searches under test prune and run on 64-bit
// words; these say what the answers must be. No time budget (the tests run them in full).
namespace literal {

using Velmora::scripts::BlockGenerate::IRandomSource;
using Velmora::scripts::BlockGenerate::ScoreBand;
using Velmora::scripts::GameLogic::BlockDataMap;
namespace RandomUtils = Velmora::scripts::BlockGenerate::RandomUtils;

// The pointer is borrowed, not owned. Null stands for an id that has no template, so callers test
// for it before dereferencing; CanPutBlocks is the exception and leaves that to its caller.
inline const BlockDataMap* Shape(int id) {
    return Velmora::scripts::Constant::GameConstant::GetTamselTemplate(id, false).get();
}

inline bool FitsAnywhere(const BlockDataMap& board, int id) {
    const BlockDataMap* shape = Shape(id);
    return shape != nullptr && board.CanPut(*shape);
}

// True if a, then b, then c can be placed in exactly this order, with full lines cleared after a
// and after b. All three ids must have a template, because the shapes are dereferenced untested;
// GenerateDeath passes only ids it has already filtered.
inline bool CanPutBlocks(const BlockDataMap& board, int a, int b, int c) {
    // Both clones are buffers that CopyTo overwrites before each trial, so their first contents do
    // not matter.
    BlockDataMap s1 = board.Clone();
    BlockDataMap s2 = board.Clone();
    for (int x = 0; x < board.Width(); ++x) {
        for (int y = 0; y < board.Height(); ++y) {
            if (!board.CanPut(*Shape(a), x, y)) continue;
            board.CopyTo(s1);
            s1.Set(*Shape(a), x, y);
            s1.ClearFullLine();
            for (int x2 = 0; x2 < board.Width(); ++x2) {
                for (int y2 = 0; y2 < board.Height(); ++y2) {
                    if (!s1.CanPut(*Shape(b), x2, y2)) continue;
                    s1.CopyTo(s2);
                    s2.Set(*Shape(b), x2, y2);
                    s2.ClearFullLine();
                    // The last piece needs a single free spot anywhere, so its position is not
                    // looped over and no lines are cleared after it.
                    if (s2.CanPut(*Shape(c))) return true;
                }
            }
        }
    }
    return false;
}

// Returns the first triple of two ids that fit now and one that does not, such that the third
// still cannot be placed after the other two. The order of ids decides which triple is first.
inline std::optional<std::vector<int>> GenerateDeath(const BlockDataMap& board,
                                                     const std::vector<int>& ids) {
    std::vector<int> fit;
    std::vector<int> noFit;
    for (const int id : ids) {
        if (FitsAnywhere(board, id)) fit.push_back(id);
    }
    // Ids without a template end up in neither list. Repeats are dropped from noFit but kept in
    // fit, where they only repeat trials that have already failed.
    for (const int id : ids) {
        if (Shape(id) != nullptr && std::ranges::find(fit, id) == fit.end() &&
            std::ranges::find(noFit, id) == noFit.end()) {
            noFit.push_back(id);
        }
    }
    if (fit.empty() || noFit.empty()) return std::nullopt;
    for (const int a : fit) {
        for (const int b : fit) {
            if (a == b) continue;
            for (const int c : noFit) {
                // Both orders must fail, since a line cleared by one order may open room that the
                // other does not. CanPutBlocks is also false when a and b cannot both be placed,
                // so such a pair is accepted too.
                if (!CanPutBlocks(board, a, b, c) && !CanPutBlocks(board, b, a, c)) {
                    return std::vector<int>{a, b, c};
                }
            }
        }
    }
    return std::nullopt;
}

inline std::optional<std::vector<int>> GenerateAlgorithmDie(const BlockDataMap& board,
                                                            ScoreBand band, IRandomSource& random) {
    // The weighted draw comes before the shuffle, and a failed draw returns with no shuffle at
    // all. Swapping the two would change the draws and so the offer.
    auto fallback =
        Velmora::scripts::BlockGenerate::BlockGenerateHelper::WeightRandomId(band, 3, random);
    if (!fallback) return std::nullopt;
    std::vector<int> bandIds;
    for (const auto& row : band)
        bandIds.push_back(row.BlockTemplateId());
    const auto ids = RandomUtils::GetShuffle(bandIds, random);
    const int w = board.Width();
    const int h = board.Height();
    for (const int id : ids) {
        // The search is built around an id that does not fit the board as it stands; c, and
        // perhaps id2, must make room for it by clearing lines.
        if (Shape(id) == nullptr || board.CanPut(*Shape(id))) continue;
        for (const int c : ids) {
            if (Shape(c) == nullptr || c == id) continue;
            for (int x = 0; x < w; ++x) {
                for (int y = 0; y < h; ++y) {
                    BlockDataMap scratch = board.Clone();
                    if (!scratch.CanPut(*Shape(c), x, y)) continue;
                    scratch.Set(*Shape(c), x, y);
                    scratch.ClearFullLine();
                    // The blocked shape is tried at the very position where c was placed, not over
                    // the whole board. Widening this to any position would accept triples that
                    // this search passes over.
                    if (scratch.CanPut(*Shape(id), x, y)) {
                        auto result = *fallback;
                        result[0] = c;
                        result[2] = id;
                        scratch.Set(*Shape(id), x, y);
                        // The first id in shuffled order that fits beside both pieces takes the
                        // middle place. Lines filled by the blocked shape are not cleared first,
                        // and if nothing fits, the middle id of the weighted draw stays.
                        for (const int id2 : ids) {
                            if (FitsAnywhere(scratch, id2)) {
                                result[1] = id2;
                                break;
                            }
                        }
                        return RandomUtils::GetShuffle(result, random);
                    }
                    // With c alone not enough, a second piece is tried from the board that c left.
                    // Nothing excludes id2 from being equal to c or id.
                    for (const int id2 : ids) {
                        if (Shape(id2) == nullptr) continue;
                        for (int x2 = 0; x2 < w; ++x2) {
                            for (int y2 = 0; y2 < h; ++y2) {
                                BlockDataMap scratch2 = scratch.Clone();
                                if (!scratch2.CanPut(*Shape(id2), x2, y2)) continue;
                                scratch2.Set(*Shape(id2), x2, y2);
                                scratch2.ClearFullLine();
                                if (scratch2.CanPut(*Shape(id), x2, y2)) {
                                    return RandomUtils::GetShuffle(std::vector<int>{id, c, id2},
                                                                   random);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // No pair or triple worked, so the weighted draw is offered. Like the successful exits, this
    // one ends with one shuffle of three ids.
    return RandomUtils::GetShuffle(*fallback, random);
}

// The best-way walk with its shared best (-1 for none) and result.
struct BestWay {
    bool findMin;
    int best = -1;
    std::vector<int> result;

    // A than of -1 means nothing has been scored yet, so any count beats it. The comparison is
    // strict, which keeps the earlier of two equal results.
    bool Better(int e, int than) const { return than == -1 || (findMin ? e < than : e > than); }

    // Places ids[cur] to ids[end - 1] in order and scores the edges once all are down. Full lines
    // are not cleared on the way, and a branch with no room or no template ends without a score.
    void Walk(const BlockDataMap& board, const std::vector<int>& ids, int cur, int end) {
        if (cur == end) {
            const int e = board.GetEdgeNum();
            if (Better(e, best)) {
                best = e;
                // The whole list is stored, including entries at or after end that were not
                // placed.
                result = ids;
            }
            return;
        }
        const BlockDataMap* shape = Shape(ids[static_cast<std::size_t>(cur)]);
        if (shape == nullptr) return;
        for (int x = 0; x < board.Width(); ++x) {
            for (int y = 0; y < board.Height(); ++y) {
                if (!board.CanPut(*shape, x, y)) continue;
                BlockDataMap copy = board.Clone();
                copy.Set(*shape, x, y);
                Walk(copy, ids, cur + 1, end);
            }
        }
    }
};

// Pairs, then the third as documented on BlockGenerateBestWayFinder::FindBestBlocks.
inline std::vector<int> FindBestBlocks(const BlockDataMap& board, const std::vector<int>& ids,
                                       bool findMin) {
    BestWay finder{findMin, -1, {}};
    int best = -1;
    std::vector<int> result;
    const auto update = [&](const std::vector<int>& triple) {
        // finder.best spans all walks so far, so it beats best only if the latest walk improved
        // it. While nothing has been placed both stay at -1, and each new triple replaces the last
        // one.
        if (best == -1 || finder.Better(finder.best, best)) {
            best = finder.best;
            result = triple;
        }
    };
    for (const int a : ids) {
        for (const int b : ids) {
            if (a == b) continue;
            // The 0 fills the third place and is not read, because the walk ends at 2.
            const std::vector<int> pair = {a, b, 0};
            finder.Walk(board, pair, 0, 2);
            update(pair);
        }
    }
    // Empty only when ids holds no two different values; a pair that cannot be placed still gives
    // a result.
    if (result.empty()) return result;
    const int first = result[0];
    const int second = result[1];
    std::vector<int> candidates;
    for (const int id : ids) {
        if (id != first && id != second) candidates.push_back(id);
    }
    if (candidates.empty()) candidates = ids;
    best = -1;
    // The finder is reset together with best; otherwise the edge counts of pairs would compete
    // with those of triples.
    finder = BestWay{findMin, -1, {}};
    for (const int third : candidates) {
        const std::vector<int> triple = {first, second, third};
        finder.Walk(board, triple, 0, 3);
        update(triple);
    }
    return result;
}

// One slot choice of the greedy clear searches.
struct Slot {
    // An id of 0 means the slot made no choice; x and y then carry no meaning.
    int id = 0;
    int x = 0;
    int y = 0;
};

// Both greedy clear searches; rowsOuter is the "201" scan order. No budget.
inline std::array<Slot, 3> GreedySlots(const BlockDataMap& board, int maxBlockId, bool rowsOuter) {
    const int start = board.GetEdgeNum();
    // Four entries for three slots, because a choice in slot i writes the limit of slot i + 1. A
    // slot without a choice leaves the next limit at the starting count: with 10 at the start and
    // 6 after slot 0, slot 1 needs less than 6, but if it finds nothing, slot 2 needs only less
    // than 10.
    std::array<int, 4> bestClear = {start, start, start, start};
    std::array<int, 4> bestPlain = bestClear;
    BlockDataMap working = board.Clone();
    std::array<Slot, 3> chosen{};
    for (int i = 0; i < 3; ++i) {
        Slot clear;
        Slot plain;
        BlockDataMap clearBoard = board.Clone();
        BlockDataMap plainBoard = board.Clone();
        for (int id = maxBlockId; id >= 2; --id) {
            const BlockDataMap* shape = Shape(id);
            if (shape == nullptr) continue;
            const int outer = rowsOuter ? board.Height() : board.Width();
            const int inner = rowsOuter ? board.Width() : board.Height();
            for (int o = 0; o < outer; ++o) {
                for (int n = 0; n < inner; ++n) {
                    const int x = rowsOuter ? n : o;
                    const int y = rowsOuter ? o : n;
                    if (!working.CanPut(*shape, x, y)) continue;
                    BlockDataMap scratch = working.Clone();
                    scratch.Set(*shape, x, y);
                    const int e = scratch.GetEdgeNum();
                    // Completing a line is judged on the whole board, and full lines are not
                    // cleared between slots, so once one is full each later placement passes this
                    // test.
                    if (e < bestClear[static_cast<std::size_t>(i)] && scratch.CountFullLine() > 0) {
                        clear = {id, x, y};
                        bestClear[static_cast<std::size_t>(i)] = e;
                        scratch.CopyTo(clearBoard);
                    } else if (e < bestPlain[static_cast<std::size_t>(i)]) {
                        // A line-completing placement that missed the clear limit can land here
                        // too, but only after a clear choice exists, and that choice takes
                        // precedence below.
                        plain = {id, x, y};
                        bestPlain[static_cast<std::size_t>(i)] = e;
                        scratch.CopyTo(plainBoard);
                    }
                }
            }
        }
        const auto take = [&](const Slot& slot, const BlockDataMap& slotBoard, int edges) {
            slotBoard.CopyTo(working);
            bestClear[static_cast<std::size_t>(i) + 1] = edges;
            bestPlain[static_cast<std::size_t>(i) + 1] = edges;
            chosen[static_cast<std::size_t>(i)] = slot;
        };
        // A line-completing choice wins even if the plain one leaves fewer edges.
        if (clear.id > 0) {
            take(clear, clearBoard, bestClear[static_cast<std::size_t>(i)]);
        } else if (plain.id > 0) {
            take(plain, plainBoard, bestPlain[static_cast<std::size_t>(i)]);
        }
    }
    return chosen;
}

// Only the middle id is searched for; the outer two stay 1, as does the middle one if no placement
// qualifies.
inline std::vector<int> GenerateRevivalBlocks(const BlockDataMap& board,
                                              const std::vector<int>& ids) {
    std::vector<int> result = {1, 1, 1};
    int best = board.GetEdgeNum();
    for (const int id : ids) {
        if (Shape(id) == nullptr) continue;
        for (int x = 0; x < board.Width(); ++x) {
            for (int y = 0; y < board.Height(); ++y) {
                if (!board.CanPut(*Shape(id), x, y)) continue;
                BlockDataMap copy = board.Clone();
                copy.Set(*Shape(id), x, y);
                // Equality counts, so the last of several equal placements wins. From 6 edges,
                // placements leaving 6, 7 and 6 in that order select the third.
                if (copy.GetEdgeNum() <= best) {
                    result[1] = id;
                    best = copy.GetEdgeNum();
                }
            }
        }
    }
    return result;
}

}  // namespace literal
