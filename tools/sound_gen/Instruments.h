#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Sounds.h"

namespace sound_gen {

using engine::synth::NoiseSpec;
using engine::synth::Signal;
using engine::synth::ToneSpec;

inline constexpr int kSampleRate = 44100;

// An empty mono effect with room for `seconds` of sound and the ringing after it.
Signal Effect(double seconds);

// The end of every effect: its silent tail cut, then mastered to peak at `peakDb`, with
// quiet edges. Effects are rendered into roomy buffers and come out as long as they sound.
Signal Finish(Signal effect, double peakDb);

// The game's timbres. Each is a note of `hz` at `gain`; percussive ones decay on their own,
// held ones (pad, bass) sound for the spec's hold, which a music canvas sets per note.
ToneSpec Marimba(double hz, double gain, double decay = 0.45);
ToneSpec Bell(double hz, double gain, double decay = 1.0);
ToneSpec Pluck(double hz, double gain, double decay = 0.5);
ToneSpec Pad(double hz, double gain, double detuneCents = 0.0);
ToneSpec Bass(double hz, double gain);
ToneSpec Kick(double gain);
NoiseSpec Hat(double gain, std::uint64_t seed);

// Notes of the C major pentatonic scale upwards from C5 (MIDI 72): bright and never sour.
int Pentatonic(int step);

// Notes one after another, `spacing` seconds apart, each played by `voice`.
template <class Voice>
void Arpeggio(Signal& out, double at, const std::vector<int>& midiNotes, double spacing,
              Voice&& voice) {
    for (std::size_t i = 0; i < midiNotes.size(); ++i)
        engine::synth::AddTone(out, at + spacing * static_cast<double>(i),
                               voice(engine::synth::NoteHz(midiNotes[i]), i));
}

// A scatter of soft high bell notes between `at` and `at + spread`: the glitter on rewards.
void Sparkle(Signal& out, double at, double spread, int count, double gain, std::uint64_t seed);

}  // namespace sound_gen
