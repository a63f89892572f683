/*
 * Keeps a phase from 0 up to 1, shapes it into a sample, then advances it by the fraction of a
 * cycle that one sample covers.
 */
#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// The correction that smooths a jump at phase 0 over one sample either side.
double PolyBlep(double t, double dt) {
    // At t = 0 this gives -1, which puts the saw at 0, halfway through its jump from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Next(double frequency) {
    // The sign of the frequency is dropped, and a step is at most half a cycle.
    const double dt = std::min(std::abs(frequency) / sampleRate_, 0.5);
    double value = 0.0;
    switch (wave_) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Waveform::Triangle:
            value = 1.0 - 4.0 * std::abs(phase_ - 0.5);
            break;
        case Waveform::Square:
            // The square also jumps at phase 0.5; shifting the phase by half a cycle brings that
            // jump to 0 for the second correction.
            value = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, dt) -
                    PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        case Waveform::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return value;
}

}  // namespace engine::synth
