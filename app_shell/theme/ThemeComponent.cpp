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
    themeId_ = settings_.GetInt(ThemeSettingSaveKey, DefaultSavedThemeId);
    if (themeId_ != LaunchThemeId) SetTheme(LaunchThemeId, false);
}

void ThemeComponent::SetTheme(int themeId, bool restart) {
    if (themeId == themeId_) return;
    themeId_ = themeId;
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

namespace {

// Without a picture the image hides: a sprite-less image draws a plain white rectangle over
// the whole window.
void ShowOn(engine::Image& image, std::optional<engine::Sprite> sprite) {
    image.SetEnabled(sprite.has_value());
    image.SetSprite(std::move(sprite));
}

}  // namespace

void ThemeComponent::UpdateBackgroundImage(std::optional<engine::Sprite> sprite) {
    if (engine::Image* image = imgBg_.Get()) ShowOn(*image, std::move(sprite));
}

void ThemeComponent::LoadThemeBg() {
    const auto config = GetCurrentConfig();
    if (!config) {
        UpdateBackgroundImage(std::nullopt);
        return;
    }
    if (config->BackgroundImage().empty()) return;

    GameFramework::LoadAssetCallbacks callbacks;
    callbacks.Success = [image = std::as_const(imgBg_)](const std::string& name,
                                                        const GameFramework::Asset& asset, double,
                                                        const GameFramework::UserData&) {
        engine::Image* target = image.Get();
        if (target == nullptr) return;
        std::optional<engine::Sprite> sprite;
        if (const auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&asset);
            texture != nullptr && *texture) {
            // A plain picture becomes one sprite of the whole texture.
            sprite = engine::Sprite::FromTexture(name, *texture);
        }
        ShowOn(*target, std::move(sprite));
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
