#pragma once

#include <optional>

#include "engine/core/IClock.h"

namespace engine {

// How long ago the system started this process (loading its libraries included), to the
// kernel's clock tick (10 ms on most systems); none where the system does not say.
std::optional<Duration> TimeSinceProcessStart();

}  // namespace engine
