#pragma once

#include "block_generation/random/RandomSource.h"
#include "block_generation/search/ScoreBand.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"

#include <optional>
#include <vector>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// Milliseconds the die search may run; read before each position.
inline constexpr int DieSearchBudget = 500;

// A die set: a block `id` of the band that fits nowhere now, with a partner c whose placement
// clears a line and lets id fit. Draws WeightRandomId(band, 3) (the fallback), then shuffles the
// band's template ids; tries each id that fits nowhere, each partner c != id, each position
// (x outer, y inner) where c fits:
//  - when addToGameData and id fits at c's anchor after c is placed and lines cleared: the
//    fallback becomes [c, id2, id] with id2 the first shuffled id that fits anywhere once id
//    is placed there too (the fallback's middle entry when none fits); returned shuffled;
//  - otherwise, the first id2 (shuffled order) and anchor where placing id2 and clearing lets
//    id fit at that same anchor gives the shuffled [id, c, id2].
// Nothing found: the fallback shuffled. Once the stopwatch (restarted here) reads more than
// 500 ms before a position: the fallback as drawn, unshuffled. Nothing for an empty band.
std::optional<std::vector<int>> GenerateAlgorithmDie(
    const GameLogic::BlockDataMap& board, ScoreBand band, bool addToGameData,
    engine::IStopwatch& stopwatch, IRandomSource& random = IRandomSource::Shared());

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
