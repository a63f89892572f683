/*
 * Turns pitches and gains into the specs of the shared timbres, and opens and closes the buffer an
 * effect is mixed in. A sound begins in Effect, has specs added to it, and ends in Finish. The
 * timbre functions keep no state and touch no buffer, so a returned spec can still be changed
 * before it is added, as Sparkle does with the pan.
 */
#include "tools/sound_gen/Instruments.h"

#include <cmath>

#include "engine/audio/synth/Mastering.h"
#include "engine/core/Random.h"

namespace sound_gen {

using engine::synth::Envelope;
using engine::synth::FilterMode;
using engine::synth::Partial;
using engine::synth::Waveform;

Signal Effect(double seconds) {
    // Finish cuts what stays silent.
    return Signal(kSampleRate, 1, engine::synth::FramesFor(seconds + 2.0, kSampleRate));
}

Signal Finish(Signal effect, double peakDb) {
    // Trimming comes first, so mastering works on the end the sound will really have; a later cut
    // could remove the quiet edge.
    engine::synth::TrimTail(effect);
    engine::synth::MasterEffect(effect, peakDb);
    return effect;
}

ToneSpec Marimba(double hz, double gain, double decay) {
    // A struck bar: the fundamental, a bright overtone near four times it that dies fast, and
    // a faint knock high up.
    return ToneSpec{.frequency = hz,
                    .envelope = engine::synth::Pluck(decay, 0.002),
                    .hold = decay,
                    .gain = gain,
                    .partials = {{1.0, 1.0, 0.0}, {3.93, 0.32, 14.0}, {9.2, 0.08, 40.0}}};
}

ToneSpec Bell(double hz, double gain, double decay) {
    // Bell partials are not whole multiples; the upper ones fade first.
    return ToneSpec{.frequency = hz,
                    .envelope = engine::synth::Pluck(decay, 0.002),
                    .hold = decay,
                    .gain = gain,
                    .partials = {{1.0, 1.0, 0.0},
                                 {2.0, 0.45, 1.5},
                                 {2.76, 0.35, 3.0},
                                 {5.4, 0.18, 6.0},
                                 {8.93, 0.08, 10.0}}};
}

ToneSpec Pluck(double hz, double gain, double decay) {
    return ToneSpec{
        .frequency = hz,
        .envelope = engine::synth::Pluck(decay, 0.003),
        .hold = decay,
        .gain = gain,
        .partials = {{1.0, 1.0, 0.0}, {2.0, 0.42, 4.0}, {3.0, 0.2, 8.0}, {4.0, 0.08, 12.0}}};
}

ToneSpec Pad(double hz, double gain, double detuneCents) {
    // Detuning multiplies the pitch by 2^(cents / 1200): 1200 cents doubles it, and the default 0
    // leaves it at hz.
    return ToneSpec{
        .frequency = hz * std::pow(2.0, detuneCents / 1200.0),
        .envelope = Envelope{0.35, 0.8, 0.7, 0.6},
        .hold = 1.0,
        .gain = gain,
        .vibratoRate = 4.5,
        .vibratoCents = 4.0,
        .partials = {{1.0, 1.0, 0.0}, {2.0, 0.28, 0.0}, {3.0, 0.12, 0.0}, {4.0, 0.05, 0.0}}};
}

ToneSpec Bass(double hz, double gain) {
    return ToneSpec{.frequency = hz,
                    .envelope = Envelope{0.006, 0.35, 0.45, 0.08},
                    .hold = 0.5,
                    .gain = gain,
                    .partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 3.0}, {3.0, 0.1, 6.0}}};
}

ToneSpec Kick(double gain) {
    // The pitch drops within 0.09 s, well inside the 0.22 s hold, so the rest of the note stays
    // low.
    return ToneSpec{.frequency = 140.0,
                    .endFrequency = 48.0,
                    .glide = 0.09,
                    .envelope = engine::synth::Pluck(0.22, 0.002),
                    .hold = 0.22,
                    .gain = gain};
}

NoiseSpec Hat(double gain, std::uint64_t seed) {
    return NoiseSpec{.envelope = engine::synth::Pluck(0.05, 0.001),
                     .hold = 0.05,
                     .gain = gain,
                     .mode = FilterMode::HighPass,
                     .cutoff = 7500.0,
                     .q = 0.7,
                     .seed = seed};
}

int Pentatonic(int step) {
    static constexpr int kDegrees[] = {0, 2, 4, 7, 9};
    // Integer division rounds towards zero, so negative steps take 4 off first to round down and
    // keep the index below within 0 to 4. Step -1 gives octave -1 and index 4, note 72 - 12 + 9 =
    // 69; step 7 gives octave 1 and index 2, note 88.
    const int octave = step >= 0 ? step / 5 : (step - 4) / 5;
    return 72 + 12 * octave + kDegrees[step - octave * 5];
}

void Sparkle(Signal& out, double at, double spread, int count, double gain, std::uint64_t seed) {
    engine::Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Time, note, gain and pan are drawn from one generator in this order, so reordering the
        // draws changes what a given seed sounds like. Step 5 is the lowest base, note 84.
        const double when = at + spread * random.NextDouble();
        const int note = Pentatonic(5 + random.Range(0, 6));
        ToneSpec tone =
            Bell(engine::synth::NoteHz(note), gain * (0.6 + 0.4 * random.NextDouble()), 0.35);
        tone.pan = random.RangeFloat(-0.7f, 0.7f);
        engine::synth::AddTone(out, when, tone);
    }
}

}  // namespace sound_gen
