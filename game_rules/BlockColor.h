#pragma once

#include <cstdint>

namespace Velmora::scripts::Constant {

// Colour of a board cell. Stored in saves as its number, so the values never change.
enum class BlockColor : std::int32_t {
    None = 0,
    Red = 1,
    Green = 2,
    Blue = 3,
    Blue2 = 4,
    Purple = 5,
    Orange = 6,
};

// True for the numbers above; outside input (saves, level files) is checked with it.
constexpr bool IsValidBlockColor(std::int32_t value) {
    return value >= static_cast<std::int32_t>(BlockColor::None) &&
           value <= static_cast<std::int32_t>(BlockColor::Orange);
}

}  // namespace Velmora::scripts::Constant

namespace Velmora::scripts::GameLogic {
using Constant::BlockColor;
}  // namespace Velmora::scripts::GameLogic
