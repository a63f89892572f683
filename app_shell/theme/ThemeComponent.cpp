/*
 * Keeps the current theme id in step with the settings store and puts that theme's picture on a
 * borrowed background image. LoadThemeIdSaved settles the id and then tells the listeners, which
 * may hold the start-up through HoldThemeAssets until their own loads are in. LoadThemeBg looks up
 * the row of the id, starts a texture load and ends in UpdateBackgroundImage, which changes the
 * image and the remembered sprite together. SetBackgroundImage has to come first, since without an
 * image an arriving picture is dropped.
 */
#include "app_shell/theme/ThemeComponent.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/settings/SettingsStore.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace Velmora::scripts::FrameworkComponents {

ThemeComponent::ThemeComponent(GameFramework::SettingsStore& settings,
                               GameFramework::DataTableManager& dataTables,
                               GameFramework::ResourceManager& resources)
    : settings_(settings), dataTables_(dataTables), resources_(resources) {}

void ThemeComponent::LoadThemeIdSaved() {
    // Theme ids start at 1: anything else stored is damage, and the launch theme replaces it.
    const int stored = settings_.GetInt(ThemeSettingSaveKey, 0);
    // Only the lower bound is checked: an id of 1 or more without a "Theme" row is kept, and
    // LoadThemeBg then hides the image.
    if (stored >= 1) {
        themeId_ = stored;
    } else {
        themeId_ = LaunchThemeId;
        settings_.SetInt(ThemeSettingSaveKey, LaunchThemeId);
    }
    // Runs after themeId_ is settled on either branch, so a listener that calls ThemeId() reads
    // the same id it is given.
    for (const auto& listener : themeLoadedListeners_)
        listener(themeId_);
}

std::function<void()> ThemeComponent::HoldThemeAssets() {
    ++*heldAssets_;
    // Copies of the returned function share one released flag, so two holds count 2 and calling
    // the first release twice leaves 1, not 0. The counter is shared as well, so a release that
    // comes after the component is gone still writes to live memory.
    return [held = heldAssets_, released = std::make_shared<bool>(false)] {
        if (*released) return;
        *released = true;
        --*held;
    };
}

void ThemeComponent::SetTheme(int themeId, bool restart) {
    // Choosing the current theme again also skips the restart, even when one is asked for.
    if (themeId == themeId_) return;
    themeId_ = themeId;
    // Written before the restart, so a start-up that runs LoadThemeIdSaved reads the new id.
    settings_.SetInt(ThemeSettingSaveKey, themeId);
    if (!restart) return;
    if (restart_) {
        restart_();
    } else {
        engine::Log::Warning(
            "ThemeComponent - no restart is set; theme {0} shows after the next "
            "start.",
            themeId);
    }
}

std::optional<DataTables::DRTheme> ThemeComponent::GetCurrentConfig() const {
    return dataTables_.GetDataRow<DataTables::DRTheme>(themeId_);
}

void ThemeComponent::SetBackgroundImage(engine::Image& image) {
    imgBg_ = image;
    // Takes over whatever the image shows already, so BackgroundSprite agrees with the screen
    // before the first load.
    background_ = image.GetSprite();
}

void ThemeComponent::UpdateBackgroundImage(std::optional<engine::Sprite> sprite) {
    engine::Image* image = imgBg_.Get();
    if (image == nullptr) return;
    // Copied here because the sprite is moved into the image at the end.
    background_ = sprite;
    // Without a picture the image hides: a sprite-less image draws a plain white rectangle over
    // the whole window, where the backdrop colour beneath should show.
    image->SetEnabled(sprite.has_value());
    image->SetSprite(std::move(sprite));
}

void ThemeComponent::LoadThemeBg() {
    const auto config = GetCurrentConfig();
    if (!config) {
        UpdateBackgroundImage(std::nullopt);
        return;
    }
    if (config->BackgroundImage().empty()) return;

    GameFramework::LoadAssetCallbacks callbacks;
    // The callback holds only a weak reference to the flag, so a pending load does not keep it
    // alive. The flag must be checked before imgBg_ is touched, because `this` may be gone by
    // then.
    callbacks.Success = [this, alive = std::weak_ptr<bool>(alive_)](
                            const std::string& name, const GameFramework::Asset& asset, double,
                            const GameFramework::UserData&) {
        const auto owner = alive.lock();
        if (!owner || !*owner || imgBg_.Get() == nullptr) return;
        std::optional<engine::Sprite> sprite;
        // An asset that is not a texture, or a null one, leaves the sprite empty, and the update
        // below then hides the image.
        if (const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
            texture != nullptr && *texture) {
            // A plain picture becomes one sprite of the whole texture.
            sprite = engine::Sprite::FromTexture(name, *texture);
        }
        UpdateBackgroundImage(std::move(sprite));
    };
    try {
        resources_.LoadAsset(config->BackgroundImage(), GameFramework::AssetType::Texture,
                             std::move(callbacks));
    } catch (const std::exception& e) {
        // The background is decoration: start-up goes on without it.
        engine::Log::Warning("ThemeComponent - background '{0}' not loaded: {1}",
                             config->BackgroundImage(), e.what());
    }
}

}  // namespace Velmora::scripts::FrameworkComponents
