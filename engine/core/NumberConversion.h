#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The value truncated toward zero when a 32-bit int can hold it; none for NaN, an infinity or a
// value beyond the int's range, whose conversion would be undefined behaviour.
std::optional<std::int32_t> TruncateToInt32(double value);

}  // namespace engine
