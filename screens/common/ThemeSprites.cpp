/*
 * Holds the two theme atlases in one shared slot and looks sprites up in them by name. Install
 * fills the slot, Clear empties it, and Main and UI both go through Find, which logs a warning for
 * each miss and returns nullopt.
 */
#include "screens/common/ThemeSprites.h"

#include "engine/core/Log.h"

#include <utility>

namespace Velmora::scripts::UI {

namespace {

struct Installed {
    std::shared_ptr<engine::SpriteAtlas> main;
    std::shared_ptr<engine::SpriteAtlas> ui;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

std::optional<engine::Sprite> Find(const std::shared_ptr<engine::SpriteAtlas>& atlas,
                                   std::string_view part, std::string_view name) {
    // A missing atlas and a missing name get different warnings, so the log tells a lookup made
    // too early from a wrong name.
    if (!atlas) {
        engine::Log::Warning("ThemeSprites - no {0} atlas yet for sprite '{1}'.", part, name);
        return std::nullopt;
    }
    auto sprite = atlas->GetSprite(name);
    if (!sprite)
        engine::Log::Warning("ThemeSprites - {0} has no sprite '{1}'.", atlas->Name(), name);
    return sprite;
}

}  // namespace

void ThemeSprites::Install(std::shared_ptr<engine::SpriteAtlas> main,
                           std::shared_ptr<engine::SpriteAtlas> ui) {
    Current().main = std::move(main);
    Current().ui = std::move(ui);
}

void ThemeSprites::Clear() {
    // Drops only this slot's references; an atlas still shared elsewhere lives on.
    Current() = {};
}

std::optional<engine::Sprite> ThemeSprites::Main(std::string_view name) {
    return Find(Current().main, "Main", name);
}

std::optional<engine::Sprite> ThemeSprites::UI(std::string_view name) {
    return Find(Current().ui, "UI", name);
}

// The reference is to the slot itself, so it shows whatever a later Install or Clear puts there.
// Copy the pointer to hold on to one atlas.
const std::shared_ptr<engine::SpriteAtlas>& ThemeSprites::MainAtlas() {
    return Current().main;
}
const std::shared_ptr<engine::SpriteAtlas>& ThemeSprites::UIAtlas() {
    return Current().ui;
}

}  // namespace Velmora::scripts::UI
