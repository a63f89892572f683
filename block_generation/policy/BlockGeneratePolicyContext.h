#pragma once

#include "block_generation/policy/IClassicPlayerData.h"
#include "block_generation/policy/IUtcClock.h"
#include "block_generation/random/RandomSource.h"
#include "block_generation/score_bands/DRBlockGenerateConfig.h"
#include "engine/core/Stopwatch.h"

#include <span>

namespace Velmora::scripts::BlockGenerate {

// What a policy is made with. Every service is borrowed and must outlive the policy; the rows
// are read once, when the policy is made (they become its score bands).
struct BlockGeneratePolicyContext {
    // All rows of the "BlockGenerateConfig" table.
    std::span<const DRBlockGenerateConfig> BlockGenerateConfigRows;
    const IClassicPlayerData& Player;
    // The default policy's timers (the alternative policy runs on the game's time instead).
    const IUtcClock& Clock;
    // Every draw of the policy and of the searches it runs.
    IRandomSource& Random;
    // The budgets of the searches.
    engine::IStopwatch& Stopwatch;
};

}  // namespace Velmora::scripts::BlockGenerate
