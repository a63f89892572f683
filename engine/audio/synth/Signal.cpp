/*
 * Converts durations to frame counts and measures peaks; a negative duration counts as 0, and 0.01
 * s at 44100 gives 441 frames.
 */
#include "engine/audio/synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

std::size_t FramesFor(double seconds, int rate) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * rate));
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace engine::synth
