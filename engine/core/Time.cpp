/*
 * Advances scaled and unscaled time side by side, in whole nanoseconds, and converts to seconds
 * only when read.
 */
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/DurationConversion.h"

namespace engine {

double Time::DeltaTime() const {
    return ToSeconds(delta_);
}
double Time::UnscaledDeltaTime() const {
    return ToSeconds(unscaledDelta_);
}
double Time::TimeSinceStart() const {
    return ToSeconds(elapsed_);
}
double Time::UnscaledTimeSinceStart() const {
    return ToSeconds(unscaledElapsed_);
}

void Time::SetTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0)
        throw std::invalid_argument(fmt::format("Time - invalid time scale:{0}", scale));
    timeScale_ = scale;
}

void Time::Advance(Duration unscaledDelta) {
    // A negative step counts as zero but is still a frame.
    if (unscaledDelta < Duration::zero()) unscaledDelta = Duration::zero();
    unscaledDelta_ = unscaledDelta;
    // Only this step is scaled, so a new scale leaves past time alone. At 0.5, a 16 ms step adds 8
    // ms to elapsed_.
    delta_ = Scale(unscaledDelta, timeScale_);
    unscaledElapsed_ = SaturatingAdd(unscaledElapsed_, unscaledDelta_);
    elapsed_ = SaturatingAdd(elapsed_, delta_);
    ++frameCount_;
}

}  // namespace engine
