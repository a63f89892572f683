#pragma once

#include "app_shell/datatable/DRTheme.h"
#include "engine/render/Sprite.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"

#include <functional>
#include <optional>
#include <string_view>

namespace GameFramework {
class DataTableManager;
class ResourceManager;
class SettingsStore;
}  // namespace GameFramework

namespace Velmora::scripts::FrameworkComponents {

// The current theme: its id, kept in the settings store, and its background on the scene's
// background image. Every themed asset (forms, pools, treasures, sounds) is chosen by this id.
//
// Every launch puts the game back on the launch theme: LoadThemeIdSaved turns any other
// stored id into it, so a theme picked in the picker lasts until the restart the picker
// itself asks for.
class ThemeComponent {
  public:
    static constexpr std::string_view ThemeSettingSaveKey = "theme_id";
    static constexpr int LaunchThemeId = 4;
    // What "theme_id" reads as before anything was stored.
    static constexpr int DefaultSavedThemeId = 1;

    // The services must outlive the component.
    ThemeComponent(GameFramework::SettingsStore& settings,
                   GameFramework::DataTableManager& dataTables,
                   GameFramework::ResourceManager& resources);

    int ThemeId() const { return themeId_; }
    // Stores nothing; SetTheme is the way to change and keep a theme.
    void SetThemeId(int themeId) { themeId_ = themeId; }

    // What SetTheme(id, true) calls: the framework's restart, which runs start-up again.
    void SetRestartHandler(std::function<void()> restart) { restart_ = std::move(restart); }

    // Reads "theme_id" (1 when absent) and, when that is not the launch theme, switches to the
    // launch theme without a restart.
    void LoadThemeIdSaved();

    // Nothing when the theme is already current. Otherwise makes it current, writes
    // "theme_id" (kept by the store's next save) and, when asked, restarts the framework.
    void SetTheme(int themeId, bool restart);

    // The "Theme" row of the current id; none before the table is loaded or without a row.
    std::optional<DataTables::DRTheme> GetCurrentConfig() const;
    std::optional<DataTables::DRTheme> GetCurrentThemeInfo() const { return GetCurrentConfig(); }

    // The scene's full-screen background image; the component does not own it and notices
    // when it is destroyed.
    void SetBackgroundImage(engine::Image& image) { imgBg_ = image; }

    // Shows the current theme's background: no row clears the picture (and hides the image);
    // an empty background
    // name keeps the one shown; otherwise the picture is loaded and shown when it arrives (a
    // failed load keeps the one shown).
    void LoadThemeBg();

    void UpdateBackgroundImage(std::optional<engine::Sprite> sprite);

  private:
    GameFramework::SettingsStore& settings_;
    GameFramework::DataTableManager& dataTables_;
    GameFramework::ResourceManager& resources_;
    std::function<void()> restart_;
    engine::WeakRef<engine::Image> imgBg_;
    int themeId_ = LaunchThemeId;
};

}  // namespace Velmora::scripts::FrameworkComponents
