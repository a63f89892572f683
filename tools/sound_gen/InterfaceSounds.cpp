#include <cmath>

#include <utility>

#include "tools/sound_gen/Instruments.h"
#include "tools/sound_gen/SoundCatalogue.h"

namespace sound_gen {

namespace {

using namespace engine::synth;

// A short, soft tick: a falling blip with a breath of noise on the attack.
Signal ClickSound() {
    Signal s = Effect(0.09);
    AddTone(s, 0.0,
            ToneSpec{.frequency = 1500,
                     .endFrequency = 1050,
                     .glide = 0.03,
                     .envelope = engine::synth::Pluck(0.05, 0.001),
                     .hold = 0.05,
                     .gain = 0.8,
                     .partials = {{1.0, 1.0, 0.0}, {2.7, 0.25, 60.0}}});
    AddNoise(s, 0.0,
             NoiseSpec{.envelope = engine::synth::Pluck(0.012, 0.0005),
                       .hold = 0.012,
                       .gain = 0.25,
                       .mode = FilterMode::HighPass,
                       .cutoff = 4000,
                       .seed = 11});
    return Finish(std::move(s), -6.0);
}

// A window folding away: a tone that slides down an octave over a soft whoosh.
Signal CloseWindowSound() {
    Signal s = Effect(0.2);
    AddTone(s, 0.0,
            ToneSpec{.frequency = 880,
                     .endFrequency = 440,
                     .glide = 0.14,
                     .envelope = Envelope{0.004, 0.12, 0.0, 0.04},
                     .hold = 0.13,
                     .gain = 0.7,
                     .partials = {{1.0, 1.0, 0.0}, {2.0, 0.2, 8.0}}});
    AddNoise(s, 0.0,
             NoiseSpec{.envelope = Envelope{0.02, 0.1, 0.0, 0.04},
                       .hold = 0.12,
                       .gain = 0.12,
                       .cutoff = 3000,
                       .endCutoff = 700,
                       .seed = 12});
    return Finish(std::move(s), -5.0);
}

// One second of a countdown: a clean, round beep.
Signal CountDownSound() {
    Signal s = Effect(0.22);
    AddTone(s, 0.0, Marimba(NoteHz(81), 0.7, 0.18));
    AddTone(s, 0.0,
            ToneSpec{.frequency = NoteHz(93),
                     .envelope = engine::synth::Pluck(0.12, 0.002),
                     .hold = 0.12,
                     .gain = 0.2});
    return Finish(std::move(s), -4.0);
}

// The score counting up: quick blips that climb and come closer together. The game often
// plays only the end of it, so every stretch of it sounds like counting.
Signal RollScoreSound() {
    constexpr double kLength = 2.0;
    Signal s = Effect(kLength + 0.1);
    double t = 0.0;
    int i = 0;
    while (t < kLength) {
        const double progress = t / kLength;
        const double hz = 900.0 * std::pow(1.7, progress);
        AddTone(s, t,
                ToneSpec{.frequency = hz,
                         .envelope = engine::synth::Pluck(0.035, 0.001),
                         .hold = 0.035,
                         .gain = 0.5 + 0.2 * (i % 2),
                         .partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 30.0}}});
        t += 0.075 - 0.03 * progress;
        ++i;
    }
    return Finish(std::move(s), -6.0);
}

}  // namespace

void AddInterfaceRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"Click", false, ClickSound});
    out.push_back({"CloseWindow", false, CloseWindowSound});
    out.push_back({"CountDown", false, CountDownSound});
    out.push_back({"RollScore", false, RollScoreSound});
}

}  // namespace sound_gen
