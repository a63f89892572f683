#pragma once

#include "block_generation/random/RandomSource.h"
#include "block_generation/search/BlockPlaceInfo.h"
#include "engine/core/Stopwatch.h"
#include "game_rules/BlockDataMap.h"

#include <array>
#include <vector>

// The two greedy clear searches of BlockGenerateHelper. Both fill the three slots one after the
// other with the block and placement that leave the fewest exposed edges, below what the
// previous slot's choice left (only a strictly lower count replaces a choice, so the first
// found wins ties), preferring placements that complete a line; each chosen block stays placed,
// its lines not cleared, on the board the next slot searches. A slot that finds nothing keeps
// the caller's id.
namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper {

// Milliseconds the greedy clear search may run in one call; read after each id.
inline constexpr int ClearSearchBudget = 33;

// Ids maxBlockId down to 2, each at every position x outer, y inner. Writes each chosen id into
// ids[slot] and appends its BlockPlaceInfo; returns GetShuffle(ids) while ids keeps slot order.
// Once the stopwatch (restarted here) reads 34 ms or more after an id, it is stopped and the
// slot ends; a stopped stopwatch keeps its reading, so every later slot tries maxBlockId only.
std::vector<int> GenerateAlgorithmClear(const GameLogic::BlockDataMap& board,
                                        std::array<int, 3>& ids, int maxBlockId,
                                        std::vector<BlockPlaceInfo>& placeInfos,
                                        engine::IStopwatch& stopwatch,
                                        IRandomSource& random = IRandomSource::Shared());

// The "201" search: ids blockLimit down to 2, each at every position y outer, x inner, no time
// budget. Writes each chosen id into initialValues[slot] and returns [initialValues[2],
// initialValues[0], initialValues[1]]. With entropyThreshold set and 40 or more empty cells it
// searches nothing and returns initialValues as given. currentCord, gameWayNum and
// offerSimpleBlockState do not change the search (the policies pass their score, 4119, false).
std::array<int, 3> OfferNewBlockDramaAddClear201(const GameLogic::BlockDataMap& board,
                                                 std::array<int, 3>& initialValues, int currentCord,
                                                 int gameWayNum, bool offerSimpleBlockState,
                                                 bool entropyThreshold, int blockLimit);

}  // namespace Velmora::scripts::BlockGenerate::BlockGenerateHelper
