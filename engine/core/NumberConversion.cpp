/*
 * Converts a double to a 32-bit int after checking its range.
 */
#include "engine/core/NumberConversion.h"

#include <cmath>
#include <limits>

namespace engine {

std::optional<std::int32_t> TruncateToInt32(double value) {
    // Truncating before the check lets 2147483647.9 pass as 2147483647.
    const double truncated = std::trunc(value);
    // Both comparisons are false for NaN.
    if (!(truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(truncated);
}

}  // namespace engine
