#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/synth/Signal.h"

namespace engine::synth {

// A 16-bit PCM WAV file of the signal. Samples beyond full scale are clipped; the mastering
// step keeps them from getting there.
std::vector<std::byte> EncodeWav16(const Signal& signal);

}  // namespace engine::synth
