#include <utility>

#include "tools/sound_gen/Instruments.h"
#include "tools/sound_gen/SoundCatalogue.h"

namespace sound_gen {

namespace {

using namespace engine::synth;

// Praise grows with the clear: a triad for Good, up to a run, a full chord in bells and a
// long glitter for Unbelievable. All in C major, so praise over music never clashes.
struct Praise {
    std::vector<int> run;    // notes played one after another
    double spacing;          // between them
    std::vector<int> chord;  // rung together after the run
    double chordDecay;
    int sparkles;
    double length;
};

Signal PraiseSound(const Praise& praise, std::uint64_t seed) {
    Signal s = Effect(praise.length);
    Arpeggio(s, 0.0, praise.run, praise.spacing,
             [](double hz, std::size_t) { return Pluck(hz, 0.45, 0.45); });
    const double chordAt = praise.spacing * static_cast<double>(praise.run.size());
    for (int note : praise.chord) {
        AddTone(s, chordAt, Bell(NoteHz(note), 0.22, praise.chordDecay));
        AddTone(s, chordAt, Marimba(NoteHz(note - 12), 0.18, praise.chordDecay * 0.6));
    }
    if (praise.sparkles > 0) Sparkle(s, chordAt, praise.length * 0.5, praise.sparkles, 0.1, seed);
    return Finish(std::move(s), -2.0);
}

Signal GoodSound() {
    return PraiseSound({{72, 76, 79}, 0.08, {84}, 0.5, 0, 0.9}, 41);
}
Signal GreatSound() {
    return PraiseSound({{72, 76, 79, 84}, 0.07, {76, 84}, 0.6, 3, 1.0}, 42);
}
Signal ExcellentSound() {
    return PraiseSound({{72, 76, 79, 83, 86}, 0.06, {79, 83, 88}, 0.75, 5, 1.2}, 43);
}
Signal PerfectSound() {
    return PraiseSound({{72, 76, 79, 84, 88}, 0.055, {72, 79, 84, 88, 91}, 0.9, 8, 1.4}, 44);
}
Signal UnbelievableSound() {
    return PraiseSound(
        {{72, 74, 76, 77, 79, 81, 83, 84, 88}, 0.045, {72, 76, 79, 84, 88, 96}, 1.1, 14, 1.8}, 45);
}

}  // namespace

void AddPraiseRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"Good", false, GoodSound});
    out.push_back({"Great", false, GreatSound});
    out.push_back({"Excellent", false, ExcellentSound});
    out.push_back({"Prefect", false, PerfectSound});
    out.push_back({"Unbelievable", false, UnbelievableSound});
}

}  // namespace sound_gen
