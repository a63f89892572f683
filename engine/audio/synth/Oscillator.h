#pragma once

namespace engine::synth {

enum class Waveform { Sine, Triangle, Square, Saw };

// One waveform at a frequency that may change every sample (glides, vibrato). Square and saw
// are band-limited (polyBLEP) so high notes do not fold back as harsh tones.
class Oscillator {
  public:
    Oscillator(Waveform wave, int sampleRate, double phase = 0.0)
        : wave_(wave), sampleRate_(sampleRate), phase_(phase) {}

    // The next sample, -1 to 1, then one sample on at `frequency`.
    double Next(double frequency);

  private:
    Waveform wave_;
    int sampleRate_;
    double phase_;
};

}  // namespace engine::synth
