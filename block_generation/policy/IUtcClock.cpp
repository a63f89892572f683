/*
 * Provides the system-backed clock as one shared, stateless object; the times it returns follow
 * any adjustment of the system clock.
 */
#include "block_generation/policy/IUtcClock.h"

namespace Velmora::scripts::BlockGenerate {

namespace {

class SystemUtcClock final : public IUtcClock {
  public:
    std::chrono::system_clock::time_point UtcNow() const override {
        return std::chrono::system_clock::now();
    }
};

}  // namespace

const IUtcClock& IUtcClock::System() {
    static const SystemUtcClock clock;
    return clock;
}

}  // namespace Velmora::scripts::BlockGenerate
