#pragma once

#include "block_generation/random/RandomSource.h"
#include "block_generation/search/ScoreBand.h"
#include "game_rules/BlockDataMap.h"

#include <optional>
#include <span>
#include <vector>

// The friendly offers of BlockGenerateHelper: blocks that fit but clear nothing, three blocks
// that can all be placed, and the revival set. No time budget: each is a few thousand trial
// placements at most.
namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// The first id of shuffledBlockIds, in order, not yet in notClearBlockIds and with a template,
// that fits somewhere while none of its fitting placements (x outer, y inner) completes a line;
// it is appended to notClearBlockIds and notClearedDataMap becomes a copy of the board with it
// placed at its last fitting position. 0 and no board when no id qualifies.
int FindNotClearBlocks(const GameLogic::BlockDataMap& board, std::span<const int> shuffledBlockIds,
                       std::vector<int>& notClearBlockIds,
                       std::optional<GameLogic::BlockDataMap>& notClearedDataMap);

// WeightRandomId(band, 3), then slot by slot a FindNotClearBlocks id over a reshuffle of the
// previous slot's shuffle (the first a shuffle of the band's template ids), each found block
// staying placed for the next slot and no id used twice; stops at the first slot for which no
// id qualifies, which keeps its weighted id. Nothing for an empty band.
std::optional<std::vector<int>> GenerateAlgorithmAddNoClear(
    const GameLogic::BlockDataMap& board, ScoreBand band,
    IRandomSource& random = IRandomSource::Shared());

// Three uniform picks of the pool's ids that fit somewhere (in order, with repeats), kept when
// CanPutBlocks holds for one of the orders (t0, t1, t2), (t0, t2, t1), (t1, t0, t2),
// (t1, t2, t0), (t2, t0, t1), (t2, t1, t0); {1, 1, 1} otherwise or when nothing fits.
std::vector<int> GenerateAlgorithmCanPutNoDie(const GameLogic::BlockDataMap& board,
                                              std::span<const int> blockPool,
                                              IRandomSource& random = IRandomSource::Shared());

// {1, best, 1}: best is the id (in order, with a template) whose placement (x outer, y inner)
// leaves at most as many exposed edges as the board has and as the best before it; the later
// id or position wins a tie. 1 when no placement does.
std::vector<int> GenerateRevivalBlocks(const GameLogic::BlockDataMap& board,
                                       std::span<const int> ids);

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
