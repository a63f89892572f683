#pragma once

#include "engine/core/IClock.h"

namespace engine {

// Seconds as the game writes them (0.5, 0.08) to whole nanoseconds, rounded to the nearest.
// Values beyond the representable range saturate; NaN throws std::invalid_argument.
Duration FromSeconds(double seconds);

double ToSeconds(Duration d);

// a + b without wrapping: a far-away due time stays far away instead of turning negative.
Duration SaturatingAdd(Duration a, Duration b);

// d scaled by a non-negative factor, rounded to the nearest nanosecond, saturating.
Duration Scale(Duration d, double factor);

}  // namespace engine
