#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

// One partial of a tone: a multiple of the tone's frequency (whole for strings and pipes,
// odd ones for bells), its share, and how much faster than the note it dies away (1/s).
struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double damping = 0.0;
};

// A pitched note: a waveform (or a stack of sine partials) under an envelope, gliding from
// `frequency` to `endFrequency` over `glide` seconds (the whole note when 0), with vibrato.
struct ToneSpec {
    Waveform wave = Waveform::Sine;
    double frequency = 440.0;
    double endFrequency = 0.0;  // 0: no glide
    double glide = 0.0;
    Envelope envelope{};
    double hold = 0.1;
    double gain = 0.5;
    double vibratoRate = 0.0;
    double vibratoCents = 0.0;
    std::vector<Partial> partials{};  // sine partials instead of the waveform when not empty
    double pan = 0.0;                 // -1 left to 1 right, for stereo signals
};

// A burst of filtered noise: breaks, whooshes, hats, the crackle of fireworks.
struct NoiseSpec {
    Envelope envelope{};
    double hold = 0.05;
    double gain = 0.3;
    FilterMode mode = FilterMode::BandPass;
    double cutoff = 2000.0;
    double endCutoff = 0.0;  // 0: fixed cutoff
    double q = 0.7;
    std::uint64_t seed = 1;
    double pan = 0.0;
};

// Add a sound starting `at` seconds in. What runs past the end is dropped, or with `wrap`
// carried round to the start, which is how a music loop's ringing notes cross its seam.
void AddTone(Signal& out, double at, const ToneSpec& spec, bool wrap = false);
void AddNoise(Signal& out, double at, const NoiseSpec& spec, bool wrap = false);

// A note's frequency: MIDI numbering, 69 is A4 at 440 Hz.
double NoteHz(int midiNote);

}  // namespace engine::synth
