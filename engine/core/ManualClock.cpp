/*
 * Keeps a time that changes only through Advance, which AdvanceSeconds also uses after its own
 * check. A step of zero is accepted.
 */
#include "engine/core/ManualClock.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/DurationConversion.h"

namespace engine {

void ManualClock::Advance(Duration step) {
    if (step < Duration::zero())
        throw std::invalid_argument(
            fmt::format("ManualClock - time cannot go back. step:{0}ns", step.count()));
    now_ = SaturatingAdd(now_, step);
}

void ManualClock::AdvanceSeconds(double seconds) {
    // NaN < 0 is false, so only the finiteness test stops a NaN.
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument(
            fmt::format("ManualClock - time cannot go back. seconds:{0}", seconds));
    Advance(FromSeconds(seconds));
}

}  // namespace engine
