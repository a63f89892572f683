#pragma once

#include "app_shell/datatable/DRTheme.h"
#include "engine/render/Sprite.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {
class DataTableManager;
class ResourceManager;
class SettingsStore;
}  // namespace GameFramework

namespace Velmora::scripts::FrameworkComponents {

// The current theme: its id, kept in the settings store, and its background on the scene's
// background image. Every themed asset (forms, pools, treasures, sounds) is chosen by this id.
//
// A first launch (nothing stored under "theme_id") starts in the launch theme and stores it;
// from then on every launch starts in the stored theme, so a theme the player picked stays.
class ThemeComponent {
  public:
    static constexpr std::string_view ThemeSettingSaveKey = "theme_id";
    // The theme of a first launch.
    static constexpr int LaunchThemeId = 4;

    // The services must outlive the component.
    ThemeComponent(GameFramework::SettingsStore& settings,
                   GameFramework::DataTableManager& dataTables,
                   GameFramework::ResourceManager& resources);
    ~ThemeComponent() { *alive_ = false; }
    ThemeComponent(const ThemeComponent&) = delete;
    ThemeComponent& operator=(const ThemeComponent&) = delete;

    int ThemeId() const { return themeId_; }
    // Stores nothing; SetTheme is the way to change and keep a theme.
    void SetThemeId(int themeId) { themeId_ = themeId; }

    // What SetTheme(id, true) calls: the framework's restart, which runs start-up again.
    void SetRestartHandler(std::function<void()> restart) { restart_ = std::move(restart); }

    // Makes the stored "theme_id" current; without one (a first launch, or a damaged value below
    // 1) switches to the launch theme and stores it, without a restart. Then tells the
    // theme listeners.
    void LoadThemeIdSaved();
    // Told the current id each time LoadThemeIdSaved has run (the screens load that theme's
    // sprites).
    void AddThemeLoadedListener(std::function<void(int themeId)> listener) {
        themeLoadedListeners_.push_back(std::move(listener));
    }

    // Held by whoever loads what the theme looks like (the screens' sprites) from a theme
    // listener until it has arrived; the first screen of a start waits until none is held.
    // The returned release acts once, however often it is called.
    std::function<void()> HoldThemeAssets();
    bool ThemeAssetsReady() const { return *heldAssets_ == 0; }

    // Nothing when the theme is already current. Otherwise makes it current, writes
    // "theme_id" (kept by the store's next save) and, when asked, restarts the framework.
    void SetTheme(int themeId, bool restart);

    // The "Theme" row of the current id; none before the table is loaded or without a row.
    std::optional<DataTables::DRTheme> GetCurrentConfig() const;
    std::optional<DataTables::DRTheme> GetCurrentThemeInfo() const { return GetCurrentConfig(); }

    // The scene's full-screen background image; the component does not own it and notices
    // when it is destroyed. Its colour at this call is what it shows without a picture.
    void SetBackgroundImage(engine::Image& image);

    // Shows the current theme's background: no row clears the picture (and hides the image);
    // an empty background name keeps the one shown; otherwise the picture is loaded and shown
    // when it arrives (a failed load keeps the one shown).
    void LoadThemeBg();

    void UpdateBackgroundImage(std::optional<engine::Sprite> sprite);

    // The picture on the background image now (none before it arrived, or when cleared), for
    // whatever else paints the theme's background (the window's margins).
    const std::optional<engine::Sprite>& BackgroundSprite() const { return background_; }
    // The asset of that picture; empty when none is shown.
    std::string BackgroundAssetName() const { return background_ ? background_->name : ""; }

  private:
    GameFramework::SettingsStore& settings_;
    GameFramework::DataTableManager& dataTables_;
    GameFramework::ResourceManager& resources_;
    std::function<void()> restart_;
    std::vector<std::function<void(int)>> themeLoadedListeners_;
    engine::WeakRef<engine::Image> imgBg_;
    std::optional<engine::Sprite> background_;
    int themeId_ = LaunchThemeId;
    std::shared_ptr<int> heldAssets_ = std::make_shared<int>(0);
    // Background loads finish after the call; one that finds the component gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::scripts::FrameworkComponents
