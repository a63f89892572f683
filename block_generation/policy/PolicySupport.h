#pragma once

#include "block_generation/policy/BlockGeneratePolicyConfig.h"
#include "block_generation/random/RandomSource.h"
#include "game_rules/records/GameSnapshotData.h"

#include <chrono>
#include <optional>
#include <span>
#include <vector>

// What every policy does with ids once chosen, and with its time ranges.
namespace Velmora::scripts::BlockGenerate::PolicySupport {

// Every search is given at most this many rows of the score band.
inline constexpr int ScoreBandLimit = 31;
// Groups in one offer.
inline constexpr int GenerateCount = 3;

// Whether an algorithm's result can be offered as it is: exactly three ids.
bool IsOfferOfThree(const std::optional<std::vector<int>>& ids);

// One group per id: colour None, its own writable copy of the template. An id without a
// template throws std::logic_error: a group without a shape would break the game later.
GameLogic::BlockGroupDataList ToBlockGroups(std::span<const int> ids);

// A whole number of seconds from the range, lower bound included, upper excluded; one draw
// unless the bounds are equal. Bounds given the wrong way round draw between the two.
std::chrono::seconds DrawTimeSpan(const BlockGeneratePolicyConfig::TimeRange& range,
                                  IRandomSource& random);

}  // namespace Velmora::scripts::BlockGenerate::PolicySupport
