#include <utility>

#include "engine/core/Random.h"
#include "tools/sound_gen/Instruments.h"
#include "tools/sound_gen/SoundCatalogue.h"

namespace sound_gen {

namespace {

using namespace engine::synth;

// A game begins: an upbeat climb to a bright chord.
Signal GameStartSound() {
    Signal s = Effect(1.0);
    Arpeggio(s, 0.0, {67, 72, 76, 79}, 0.09,
             [](double hz, std::size_t) { return Pluck(hz, 0.5, 0.35); });
    for (int note : {72, 76, 79, 84})
        AddTone(s, 0.36, Bell(NoteHz(note), 0.2, 0.6));
    return Finish(std::move(s), -2.0);
}

// A soft held note that sags at the end: the voice of the sad jingles.
ToneSpec Sigh(double hz, double hold, double sag) {
    return ToneSpec{.wave = Waveform::Triangle,
                    .frequency = hz,
                    .endFrequency = hz * sag,
                    .envelope = Envelope{0.02, 0.3, 0.6, 0.15},
                    .hold = hold,
                    .gain = 0.45,
                    .vibratoRate = 5.0,
                    .vibratoCents = 12.0};
}

// No block fits any more: a slow, gentle fall, sorry rather than harsh.
Signal GameOverSound() {
    Signal s = Effect(1.5);
    const int notes[] = {76, 74, 72, 69};
    for (int i = 0; i < 4; ++i)
        AddTone(s, 0.22 * i, Sigh(NoteHz(notes[i]), i == 3 ? 0.55 : 0.16, i == 3 ? 0.985 : 1.0));
    AddTone(s, 0.66, Pad(NoteHz(57), 0.25));
    return Finish(std::move(s), -3.0);
}

// A level lost: the falling "wah, wah, wah, waah" of a muted horn.
Signal GameFailSound() {
    Signal s = Effect(1.7);
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        ToneSpec note = Sigh(NoteHz(notes[i]), i == 3 ? 0.7 : 0.2, i == 3 ? 0.94 : 0.99);
        note.wave = Waveform::Saw;
        note.gain = 0.25;
        AddTone(s, 0.26 * i, note);
        AddTone(s, 0.26 * i, Sigh(NoteHz(notes[i] - 12), i == 3 ? 0.7 : 0.2, 1.0));
    }
    return Finish(std::move(s), -3.0);
}

// A level won: a short fanfare and a ringing chord with glitter.
Signal GameWinSound() {
    Signal s = Effect(1.9);
    Arpeggio(s, 0.0, {72, 72, 72, 79}, 0.12,
             [](double hz, std::size_t i) { return Pluck(hz, i == 3 ? 0.6 : 0.4, 0.3); });
    for (int note : {72, 76, 79, 84, 88}) {
        AddTone(s, 0.5, Bell(NoteHz(note), 0.2, 1.1));
        AddTone(s, 0.5, Pad(NoteHz(note - 12), 0.08));
    }
    Sparkle(s, 0.55, 0.9, 12, 0.1, 51);
    return Finish(std::move(s), -1.5);
}

// A revival: a rising sweep that opens into a warm chord.
Signal GameRevivalSound() {
    Signal s = Effect(1.7);
    AddTone(s, 0.0,
            ToneSpec{.frequency = 300,
                     .endFrequency = 1200,
                     .glide = 0.6,
                     .envelope = Envelope{0.25, 0.4, 0.3, 0.2},
                     .hold = 0.55,
                     .gain = 0.3,
                     .vibratoRate = 7.0,
                     .vibratoCents = 15.0});
    AddNoise(s, 0.0,
             NoiseSpec{.envelope = Envelope{0.3, 0.3, 0.0, 0.15},
                       .hold = 0.5,
                       .gain = 0.15,
                       .cutoff = 500,
                       .endCutoff = 5000,
                       .q = 1.2,
                       .seed = 61});
    for (int note : {72, 76, 79, 84}) {
        AddTone(s, 0.55, Bell(NoteHz(note), 0.22, 1.0));
        AddTone(s, 0.55, Pad(NoteHz(note - 12), 0.09));
    }
    Sparkle(s, 0.6, 0.6, 6, 0.08, 62);
    return Finish(std::move(s), -2.0);
}

// A new best score: a climb of two octaves and a bright chord.
Signal NewRecordSound() {
    Signal s = Effect(1.7);
    std::vector<int> climb;
    for (int step = 0; step < 10; ++step)
        climb.push_back(Pentatonic(step));
    Arpeggio(s, 0.0, climb, 0.05,
             [](double hz, std::size_t i) { return Marimba(hz, 0.3 + 0.03 * i, 0.3); });
    for (int note : {84, 88, 91, 96})
        AddTone(s, 0.5, Bell(NoteHz(note), 0.2, 0.9));
    Sparkle(s, 0.5, 0.8, 10, 0.1, 71);
    return Finish(std::move(s), -1.5);
}

// A firework: the whistle going up, the boom, and the crackle that falls after it.
Signal FireworksSound() {
    Signal s = Effect(1.9);
    AddTone(s, 0.0,
            ToneSpec{.frequency = 900,
                     .endFrequency = 2600,
                     .glide = 0.5,
                     .envelope = Envelope{0.05, 0.45, 0.5, 0.05},
                     .hold = 0.48,
                     .gain = 0.12,
                     .vibratoRate = 9.0,
                     .vibratoCents = 25.0});
    AddNoise(s, 0.55,
             NoiseSpec{.envelope = engine::synth::Pluck(0.6, 0.004),
                       .hold = 0.6,
                       .gain = 0.9,
                       .mode = FilterMode::LowPass,
                       .cutoff = 500,
                       .endCutoff = 120,
                       .seed = 81});
    AddTone(s, 0.55,
            ToneSpec{.frequency = 90,
                     .endFrequency = 40,
                     .glide = 0.3,
                     .envelope = engine::synth::Pluck(0.4, 0.003),
                     .hold = 0.4,
                     .gain = 0.6});
    engine::Random random(82);
    for (int i = 0; i < 45; ++i) {
        NoiseSpec crackle{.envelope = engine::synth::Pluck(0.012, 0.0005),
                          .hold = 0.012,
                          .gain = 0.25 * random.NextDouble() + 0.05,
                          .mode = FilterMode::HighPass,
                          .cutoff = 3000,
                          .seed = random.NextU64()};
        // Thicker right after the burst, thinning out.
        const double x = random.NextDouble();
        AddNoise(s, 0.65 + 1.0 * x * x, crackle);
    }
    return Finish(std::move(s), -1.0);
}

}  // namespace

void AddEventRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"GameStart", false, GameStartSound});
    out.push_back({"GameOver", false, GameOverSound});
    out.push_back({"GameFail", false, GameFailSound});
    out.push_back({"GameWin", false, GameWinSound});
    out.push_back({"GameRevival", false, GameRevivalSound});
    out.push_back({"NewRecord", false, NewRecordSound});
    out.push_back({"Fireworks", false, FireworksSound});
}

}  // namespace sound_gen
