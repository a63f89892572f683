#pragma once

namespace engine::synth {

enum class FilterMode { LowPass, BandPass, HighPass };

// A resonant state-variable filter (trapezoidal form), stable while its cutoff moves every
// sample: sweeps shape noise into whooshes and cracks.
class Filter {
  public:
    Filter(FilterMode mode, int sampleRate) : mode_(mode), sampleRate_(sampleRate) {}

    // `q` 0.5 is soft, 0.707 flat, higher rings at the cutoff.
    double Process(double input, double cutoff, double q);

  private:
    FilterMode mode_;
    int sampleRate_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// Takes out a constant offset without touching what is audible (a one-pole high-pass near
// 10 Hz), so a sound ends on silence rather than on a held level.
class DcBlocker {
  public:
    double Process(double input) {
        const double output = input - previousInput_ + 0.9985 * previousOutput_;
        previousInput_ = input;
        previousOutput_ = output;
        return output;
    }

  private:
    double previousInput_ = 0.0;
    double previousOutput_ = 0.0;
};

}  // namespace engine::synth
