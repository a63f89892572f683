#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Signal.h"

namespace sound_gen {

// One sound of the game, named as its sound kind is named (the file is "<name>.wav"), and
// how to render it, mastered and ready to write.
struct SoundRecipe {
    std::string_view name;
    bool loops = false;  // music: repeats seamlessly, so it has no fades at its ends
    std::function<engine::synth::Signal()> render;
};

// Every sound kind that plays something, in the kinds' order.
const std::vector<SoundRecipe>& SoundRecipes();

// Each file of recipes adds its own.
void AddInterfaceRecipes(std::vector<SoundRecipe>& out);
void AddBlockRecipes(std::vector<SoundRecipe>& out);
void AddComboRecipes(std::vector<SoundRecipe>& out);
void AddPraiseRecipes(std::vector<SoundRecipe>& out);
void AddEventRecipes(std::vector<SoundRecipe>& out);
void AddMusicRecipes(std::vector<SoundRecipe>& out);

}  // namespace sound_gen
