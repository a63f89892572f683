#pragma once

#include "block_generation/policy/BlockGenerateAlgorithm.h"
#include "block_generation/random/RandomSource.h"
#include "block_generation/search/ScoreBand.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"

#include <array>
#include <optional>
#include <vector>

// The generation algorithms as both Classic policies run them: over the score band of the
// current score, on the game's live board (which every search only reads, working on copies).
namespace Velmora::scripts::BlockGenerate::PolicyAlgorithms {

using Ids = std::optional<std::vector<int>>;

// The greedy searches consider template ids from this one down to 2.
inline constexpr int GreedyBlockLimit = 42;
// The game way the add-and-clear search is told it runs for (it does not change the search).
inline constexpr int AddClearGameWay = 4119;
// Template ids 1 to 10: the small blocks EvolutionReduce leaves out of its candidates.
inline constexpr std::array<int, 10> EvolutionReduceIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

struct AlgorithmInput {
    const GameLogic::BlockDataMap& Board;
    // The rows of the score's band (at most 31); empty when the table gave no band.
    ScoreBand Band;
    int Score = 0;
    IRandomSource& Random;
    engine::IStopwatch& Stopwatch;
};

// Random: the weighted triple; EvolutionAdd: the pair leaving the most exposed edges;
// AddNoClear: blocks that complete no line; Die: the die set; Clear: the greedy clear search over
// a weighted triple; AddClear201: the greedy add-and-clear search (skipping boards with 40 or more
// empty cells when addClearEntropyThreshold is set); EvolutionReduce: the pair leaving the fewest
// edges among the band's ids above 10; RandomCanPutNoDie and anything else: nothing. Nothing for
// an empty band, so the policy reports it instead of offering a set of no band.
Ids AlgorithmGenerate(const AlgorithmInput& input, BlockGenerateAlgorithm algorithm,
                      bool addClearEntropyThreshold);

}  // namespace Velmora::scripts::BlockGenerate::PolicyAlgorithms
