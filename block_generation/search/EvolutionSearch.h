#pragma once

#include "block_generation/random/RandomSource.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"

#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// The evolution search (EvolutionAdd; with findMin EvolutionReduce): shuffles the ids and
// returns BlockGenerateBestWayFinder's three ids for them, or none (an empty list, so the
// policy falls back to its weighted triple) when the list holds no two different ids.
std::vector<int> GenerateAlgorithmEvolution(const GameLogic::BlockDataMap& board,
                                            std::span<const int> blocksIds, bool findMin,
                                            engine::IStopwatch& stopwatch,
                                            IRandomSource& random = IRandomSource::Shared());

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
