#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/audio/synth/Signal.h"

namespace test_support {

// How sharply the wave bends at frame f of a loop, reading round its ends: a cut note or a
// jump bends far more than any wave does from one sample to the next.
inline float Bend(const engine::synth::Signal& s, int channel, std::size_t f) {
    const std::size_t n = s.FrameCount();
    return std::abs(s.At((f + 1) % n, channel) - 2 * s.At(f, channel) +
                    s.At((f + n - 1) % n, channel));
}

// True when, on every channel, the loop bends no more across its seam than anywhere inside.
inline bool SeamIsSmooth(const engine::synth::Signal& s) {
    const std::size_t last = s.FrameCount() - 1;
    for (int c = 0; c < s.channels; ++c) {
        float inside = 0;
        for (std::size_t f = 1; f < last; ++f)
            inside = std::max(inside, Bend(s, c, f));
        if (std::max(Bend(s, c, 0), Bend(s, c, last)) > inside) return false;
    }
    return true;
}

// The loudest sample between two frames, on any channel.
inline float PeakBetween(const engine::synth::Signal& s, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t f = from; f < std::min(to, s.FrameCount()); ++f)
        for (int c = 0; c < s.channels; ++c)
            peak = std::max(peak, std::abs(s.At(f, c)));
    return peak;
}

}  // namespace test_support
