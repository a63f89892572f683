#pragma once

#include <cstdint>

namespace Velmora::scripts::GameLogic::PlayLimits {

// The largest score, combo or counter the game keeps. Play stops there instead of wrapping, and
// a stored value above it is a damaged file: with this much room below the int's top, adding a
// round's points or one more game to any value that passes can never overflow.
inline constexpr std::int32_t MaxCount = 999'999'999;

// a + b, held within [0, MaxCount].
constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > MaxCount) return MaxCount;
    if (sum < 0) return 0;
    return static_cast<std::int32_t>(sum);
}

}  // namespace Velmora::scripts::GameLogic::PlayLimits
