/*
 * Gathers the recipes of all the groups into one list, sorted by sound kind. The list is built on
 * the first request and shared by later callers, who get a read-only reference.
 */
#include "tools/sound_gen/SoundCatalogue.h"

#include <algorithm>
#include <array>

namespace sound_gen {

namespace {

// The sound kinds in their numeric order (None, 0, plays nothing and has no file).
constexpr std::array<std::string_view, 34> kKindOrder = {
    "Click",        "CloseWindow", "PickBlock", "PlaceBlock",    "PlaceCancel", "BlockBreak",
    "GotTreasure",  "Combo",       "Combo2",    "Combo3",        "Combo4",      "Combo5",
    "Combo6",       "Combo7",      "Combo8",    "Combo9",        "Combo10",     "Combo11",
    "GameRevival",  "CountDown",   "Good",      "Great",         "Excellent",   "Prefect",
    "Unbelievable", "GameStart",   "GameOver",  "GameFail",      "GameWin",     "RollScore",
    "BgMusic",      "NewRecord",   "Fireworks", "TreasureAppear"};

std::vector<SoundRecipe> Collect() {
    std::vector<SoundRecipe> recipes;
    AddInterfaceRecipes(recipes);
    AddBlockRecipes(recipes);
    AddComboRecipes(recipes);
    AddPraiseRecipes(recipes);
    AddEventRecipes(recipes);
    AddMusicRecipes(recipes);
    // The rank is the name's index in kKindOrder, matched by exact spelling. A name not listed
    // there ranks 34, after the known ones, and std::sort promises no order between equal ranks.
    auto rank = [](const SoundRecipe& r) {
        return std::find(kKindOrder.begin(), kKindOrder.end(), r.name) - kKindOrder.begin();
    };
    std::sort(recipes.begin(), recipes.end(),
              [&](const SoundRecipe& a, const SoundRecipe& b) { return rank(a) < rank(b); });
    return recipes;
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    // Initialised once, even with several threads calling, and kept until the program ends.
    static const std::vector<SoundRecipe> recipes = Collect();
    return recipes;
}

}  // namespace sound_gen
