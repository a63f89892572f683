#pragma once

#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"
#include "game_rules/GameConstant.h"

#include <optional>
#include <span>
#include <vector>

namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// Milliseconds the death search may run; read before each pair.
inline constexpr int DeathSearchBudget = Constant::GameConstant::DeathGenerateTimeout;

// A death set [a, b, c]: a and b fit now, c fits nowhere now and cannot be placed after a and b
// in either order, whatever lines they clear. Pairs are tried a over the ids that fit (input
// order), b over the same list with b != a, c over the distinct ids that fit nowhere (input
// order, ids without a template left out: such an id could not be offered). Nothing when either
// list is empty, when every pair has been tried, or once the stopwatch (restarted here) reads
// 101 ms or more before a pair.
std::optional<std::vector<int>> GenerateDeath(const GameLogic::BlockDataMap& board,
                                              std::span<const int> blockIds,
                                              engine::IStopwatch& stopwatch);

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
