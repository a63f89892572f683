#include "game_rules/game/AdventureUnlockGameTimes.h"

#include <limits>

namespace Velmora::scripts::GameLogic {

std::int32_t GetAdventureUnlockGameTimes(double configured) {
    // Written so that NaN fails the test.
    if (!(configured > 0.0)) return 1;
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    if (configured >= static_cast<double>(largest)) return largest;
    return static_cast<std::int32_t>(configured);
}

}  // namespace Velmora::scripts::GameLogic
