#include <utility>

#include "engine/core/Random.h"
#include "tools/sound_gen/Instruments.h"
#include "tools/sound_gen/SoundCatalogue.h"

namespace sound_gen {

namespace {

using namespace engine::synth;

// Lifting a block out of its slot: a light "bloop" that rises.
Signal PickBlockSound() {
    Signal s = Effect(0.15);
    AddTone(s, 0.0,
            ToneSpec{.frequency = 500,
                     .endFrequency = 820,
                     .glide = 0.06,
                     .envelope = Envelope{0.003, 0.09, 0.0, 0.03},
                     .hold = 0.1,
                     .gain = 0.8,
                     .partials = {{1.0, 1.0, 0.0}, {2.0, 0.25, 20.0}}});
    AddTone(s, 0.0, Marimba(1640, 0.12, 0.05));
    return Finish(std::move(s), -4.0);
}

// A block setting into the board: a woody knock with a short low thump under it.
Signal PlaceBlockSound() {
    Signal s = Effect(0.24);
    AddTone(s, 0.0,
            ToneSpec{.frequency = 240,
                     .endFrequency = 140,
                     .glide = 0.05,
                     .envelope = engine::synth::Pluck(0.12, 0.001),
                     .hold = 0.12,
                     .gain = 0.8});
    AddTone(s, 0.0, Marimba(NoteHz(67), 0.35, 0.16));
    AddNoise(s, 0.0,
             NoiseSpec{.envelope = engine::synth::Pluck(0.04, 0.0005),
                       .hold = 0.04,
                       .gain = 0.3,
                       .mode = FilterMode::LowPass,
                       .cutoff = 1400,
                       .endCutoff = 400,
                       .seed = 21});
    return Finish(std::move(s), -3.0);
}

// A drop where the block does not fit: two soft falling notes, a gentle "nope".
Signal PlaceCancelSound() {
    Signal s = Effect(0.3);
    const int notes[] = {76, 71};
    for (int i = 0; i < 2; ++i) {
        const double hz = NoteHz(notes[i]);
        AddTone(s, 0.09 * i,
                ToneSpec{.wave = Waveform::Triangle,
                         .frequency = hz,
                         .endFrequency = hz * 0.97,
                         .envelope = Envelope{0.005, 0.08, 0.3, 0.05},
                         .hold = 0.07 + 0.05 * i,
                         .gain = 0.5});
    }
    return Finish(std::move(s), -5.0);
}

// A line of blocks shattering: a crack, a fall of glassy chips over a bright noise burst,
// and a thump under it all.
Signal BlockBreakSound() {
    Signal s = Effect(0.6);
    AddTone(s, 0.0,
            ToneSpec{.frequency = 160,
                     .endFrequency = 70,
                     .glide = 0.08,
                     .envelope = engine::synth::Pluck(0.15, 0.001),
                     .hold = 0.15,
                     .gain = 0.6});
    AddNoise(s, 0.0,
             NoiseSpec{.envelope = engine::synth::Pluck(0.3, 0.001),
                       .hold = 0.3,
                       .gain = 0.55,
                       .mode = FilterMode::BandPass,
                       .cutoff = 7000,
                       .endCutoff = 2000,
                       .q = 0.9,
                       .seed = 31});
    AddNoise(s, 0.0,
             NoiseSpec{.envelope = engine::synth::Pluck(0.03, 0.0005),
                       .hold = 0.03,
                       .gain = 0.4,
                       .mode = FilterMode::HighPass,
                       .cutoff = 3000,
                       .seed = 32});
    engine::Random random(33);
    for (int i = 0; i < 7; ++i) {
        ToneSpec chip = Bell(2000.0 + 3000.0 * random.NextDouble(), 0.12, 0.25);
        AddTone(s, 0.08 * random.NextDouble(), chip);
    }
    return Finish(std::move(s), -2.0);
}

// A treasure collected: the two-note chime of a coin, with a glint on top.
Signal GotTreasureSound() {
    Signal s = Effect(0.55);
    const ToneSpec coin{.frequency = NoteHz(83),
                        .envelope = engine::synth::Pluck(0.07, 0.001),
                        .hold = 0.07,
                        .gain = 0.5,
                        .partials = {{1.0, 1.0, 0.0}, {3.0, 0.25, 10.0}, {5.0, 0.1, 20.0}}};
    AddTone(s, 0.0, coin);
    ToneSpec second = coin;
    second.frequency = NoteHz(88);
    second.envelope = engine::synth::Pluck(0.38, 0.001);
    second.hold = 0.38;
    AddTone(s, 0.07, second);
    AddTone(s, 0.07, Bell(NoteHz(100), 0.12, 0.3));
    return Finish(std::move(s), -3.0);
}

// Treasures appearing on the board: a little rising shimmer of bells.
Signal TreasureAppearSound() {
    Signal s = Effect(0.85);
    Arpeggio(s, 0.0, {Pentatonic(5), Pentatonic(7), Pentatonic(9), Pentatonic(11)}, 0.06,
             [](double hz, std::size_t i) { return Bell(hz, 0.3 + 0.05 * i, 0.5); });
    Sparkle(s, 0.05, 0.35, 6, 0.12, 34);
    return Finish(std::move(s), -4.0);
}

}  // namespace

void AddBlockRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"PickBlock", false, PickBlockSound});
    out.push_back({"PlaceBlock", false, PlaceBlockSound});
    out.push_back({"PlaceCancel", false, PlaceCancelSound});
    out.push_back({"BlockBreak", false, BlockBreakSound});
    out.push_back({"GotTreasure", false, GotTreasureSound});
    out.push_back({"TreasureAppear", false, TreasureAppearSound});
}

}  // namespace sound_gen
