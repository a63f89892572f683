/*
 * Runs one sample at a time through two integrator states, from which the low, band and high
 * outputs are all derived.
 */
#include "engine/audio/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

double Filter::Process(double input, double cutoff, double q) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it: 21600 Hz at 48000.
    const double nyquistSafe = std::clamp(cutoff, 10.0, sampleRate_ * 0.45);
    const double g = std::tan(std::numbers::pi * nyquistSafe / sampleRate_);
    const double k = 1.0 / std::max(q, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both states move on after v1 and v2 are worked out, since those read the old values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::BandPass:
            return v1;
        case FilterMode::HighPass:
            return input - k * v1 - v2;
    }
    return v2;
}

}  // namespace engine::synth
