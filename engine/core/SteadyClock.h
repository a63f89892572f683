#pragma once

#include "engine/core/IClock.h"

namespace engine {

// The real clock of a running game: monotonic, unaffected by changes of the wall clock.
class SteadyClock final : public IClock {
  public:
    Duration Now() const override;
};

}  // namespace engine
