#include <string>

#include <utility>

#include "tools/sound_gen/Instruments.h"
#include "tools/sound_gen/SoundCatalogue.h"

namespace sound_gen {

namespace {

using namespace engine::synth;

// Combo sounds climb the pentatonic scale: combo n starts n - 1 steps above the first, so
// a growing streak is heard as rising, and never leaves the key.
Signal ComboSound(int step) {
    Signal s = Effect(0.7);
    Arpeggio(s, 0.0, {Pentatonic(step), Pentatonic(step + 1), Pentatonic(step + 2)}, 0.06,
             [](double hz, std::size_t i) { return Marimba(hz, 0.45 + 0.1 * i, 0.35 + 0.1 * i); });
    AddTone(s, 0.12, Bell(NoteHz(Pentatonic(step + 2) + 12), 0.15, 0.4));
    return Finish(std::move(s), -3.0);
}

// The first clear of a streak, and every one past the top step: two bright notes.
Signal PlainComboSound() {
    Signal s = Effect(0.6);
    Arpeggio(s, 0.0, {Pentatonic(0), Pentatonic(3)}, 0.07,
             [](double hz, std::size_t i) { return Marimba(hz, 0.5 + 0.1 * i, 0.35 + 0.1 * i); });
    AddTone(s, 0.07, Bell(NoteHz(Pentatonic(3) + 12), 0.12, 0.35));
    return Finish(std::move(s), -3.0);
}

// Names outlive the loop that makes the recipes.
const std::vector<std::string>& ComboNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int n = 2; n <= 11; ++n)
            list.push_back("Combo" + std::to_string(n));
        return list;
    }();
    return names;
}

}  // namespace

void AddComboRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"Combo", false, PlainComboSound});
    for (int n = 2; n <= 11; ++n)
        out.push_back({ComboNames()[n - 2], false, [n] { return ComboSound(n - 1); }});
}

}  // namespace sound_gen
