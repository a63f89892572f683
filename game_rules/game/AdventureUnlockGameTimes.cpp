#include "game_rules/game/AdventureUnlockGameTimes.h"

#include "engine/core/NumberConversion.h"

#include <limits>

namespace Velmora::scripts::GameLogic {

std::int32_t GetAdventureUnlockGameTimes(double configured) {
    // Written so that NaN fails the test.
    if (!(configured > 0.0)) return 1;
    return engine::TruncateToInt32(configured).value_or(std::numeric_limits<std::int32_t>::max());
}

}  // namespace Velmora::scripts::GameLogic
