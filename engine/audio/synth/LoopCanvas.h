#pragma once

#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Sounds.h"

namespace engine::synth {

// A music loop being written note by note on a grid of beats. Notes that ring past the end
// carry round to the start, so the finished loop repeats without a seam.
class LoopCanvas {
  public:
    LoopCanvas(int sampleRate, int channels, double beatsPerMinute, int beats);

    double BeatSeconds() const { return beatSeconds_; }
    int Beats() const { return beats_; }

    // A note at `beat` (fractions allowed), held for `beatsHeld`; the spec's hold is replaced.
    void Note(double beat, double beatsHeld, ToneSpec spec);
    void Noise(double beat, NoiseSpec spec);

    Signal& Mix() { return signal_; }
    Signal Take() { return std::move(signal_); }

  private:
    double beatSeconds_;
    int beats_;
    Signal signal_;
};

}  // namespace engine::synth
