#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora::scripts::GameLogic {

// The remote key of the number of new Classic games after which Adventure unlocks.
inline constexpr std::string_view AdventureUnlockGameTimesKey = "adventure_unlock_game_times";

// The unlock count from the configured number: a value that is not above 0 (also not a number,
// and the default 0 while no configuration is ready) counts as 1; any other value is truncated
// toward zero, and a value beyond the integer range counts as the largest count.
std::int32_t GetAdventureUnlockGameTimes(double configured);

}  // namespace Velmora::scripts::GameLogic
