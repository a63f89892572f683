/*
 * Holds the bounds check applied to drawn numbers, and the default source.
 */
#include "block_generation/random/RandomSource.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::scripts::BlockGenerate {

int IRandomSource::Checked(int r, int low, int high) {
    // For GetRandom(3) this passes 0 to 2 and throws on 3.
    if (r < low || r >= high) {
        throw std::out_of_range(
            fmt::format("IRandomSource - draw {0} is outside [{1}, {2})", r, low, high));
    }
    return r;
}

IRandomSource& IRandomSource::Shared() {
    // Built on the first call; it refers to the engine's Random without copying it.
    static EngineRandomSource shared(engine::Random::Shared());
    return shared;
}

}  // namespace Velmora::scripts::BlockGenerate
