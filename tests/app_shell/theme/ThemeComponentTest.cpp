/*
 * Checks how ThemeComponent chooses, stores and announces the theme, and how it loads that theme's
 * background. Settings go through a real file, so a launch is imitated by opening the store again
 * and making a new component on it. Table and picture loads wait in a queue until RunPending,
 * which lets a test look at the state before the answer or destroy the image in between. Restarts
 * are only counted through a handler.
 */
#include "app_shell/theme/ThemeComponent.h"

#include "app_shell/datatable/DRTheme.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Surface.h"
#include "engine/ui/Image.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/settings/SettingsStore.h"
#include "support/SceneFixture.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Velmora::scripts::DataTables::DRTheme;
using Velmora::scripts::FrameworkComponents::ThemeComponent;
namespace fs = std::filesystem;

// Columns are separated by tabs. Row 3 has an empty background, and row 5 names a picture that is
// never written, so its load fails. Ids 1, 7 and 9 have no row at all.
constexpr const char* kThemeTable =
    "#Id\tName\tThumb\tBackground\tCell\tBlock\tPop\n"
    "2\tLagoon\tt\tAssets/Velmora/Theme_2/bg.png\tc\tb\tp\n"
    "3\tMeadow\tt\t\tc\tb\tp\n"
    "4\tTwilight\tt\tAssets/Velmora/Theme_4/bg.png\tc\tb\tp\n"
    "5\tBroken\tt\tAssets/Velmora/Theme_5/missing.png\tc\tb\tp\n";

class ThemeComponentTest : public ::testing::Test {
  protected:
    ThemeComponentTest() {
        fs::create_directories(data() / "DataTables");
        // The two pictures differ in size, so a sprite's width alone tells which one is shown: 20
        // for theme 2 and 64 for theme 4.
        WritePng(data() / "Theme_2/bg.png", 20, 10);
        WritePng(data() / "Theme_4/bg.png", 64, 32);
        background.Transform().SetSizeDelta({100, 100});
    }

    fs::path data() const { return dir.Path() / "data"; }
    fs::path settingsFile() const { return dir.Path() / "settings.json"; }

    // The ASSERT inside needs a void function and leaves only this helper, so a failed write is
    // reported but does not stop the caller.
    static void WritePng(const fs::path& file, int w, int h) {
        fs::create_directories(file.parent_path());
        std::vector<engine::Rgba8> pixels(static_cast<std::size_t>(w * h), {9, 9, 9, 255});
        ASSERT_TRUE(engine::Surface::FromPixels(w, h, pixels).SavePng(file));
    }

    // The settings as a launch finds them on disk.
    void StoreOnDisk(std::optional<int> themeId) {
        GameFramework::SettingsStore seed(settingsFile());
        if (themeId) seed.SetInt("theme_id", *themeId);
        ASSERT_TRUE(seed.Save());
        // Opened again from disk so that nothing counts as unsaved yet. Tests can then read
        // HasUnsavedChanges as proof that the component wrote something.
        settings = std::make_unique<GameFramework::SettingsStore>(settingsFile());
        // The component was made with the previous store, so it has to be replaced together with
        // it. Listeners and holds on the old one are lost, so tests add theirs after this call.
        theme = MakeTheme();
    }

    // Each new component gets the counting handler and the image again, since neither carries over
    // from the one before.
    std::unique_ptr<ThemeComponent> MakeTheme() {
        auto made = std::make_unique<ThemeComponent>(*settings, tables, resources);
        made->SetRestartHandler([this] { ++restarts; });
        made->SetBackgroundImage(*image);
        return made;
    }

    void LoadThemeTable() {
        std::ofstream(data() / "DataTables" / "Theme.txt", std::ios::binary) << kThemeTable;
        tables.LoadDataTable<DRTheme>("Assets/Velmora/DataTables/Theme.txt");
        // The load is answered only here; without this step the table would not be there for the
        // check below.
        queue.RunPending();
        ASSERT_TRUE(tables.HasDataTable<DRTheme>());
    }

    testsupport::ScopedTempDir dir{"theme"};
    engine::MainThreadQueue queue;
    engine::NullRenderer renderer;
    // Has a renderer, because backgrounds become textures, but no audio device.
    GameFramework::ResourceManager resources{queue, {data(), {}, {}}, &renderer, nullptr};
    GameFramework::EventBus bus;
    GameFramework::DataTableManager tables{resources, bus};
    std::unique_ptr<GameFramework::SettingsStore> settings =
        std::make_unique<GameFramework::SettingsStore>(settingsFile());
    test_support::SceneFixture scene;
    engine::GameObject& background = scene.canvasObject.CreateChild("Background");
    engine::Image* image = &background.AddComponent<engine::Image>();
    int restarts = 0;
    // Must stay the last member: MakeTheme uses the settings, tables, resources and image declared
    // above, and initialisation follows the order of declaration.
    std::unique_ptr<ThemeComponent> theme = MakeTheme();
};

TEST_F(ThemeComponentTest, LaunchTakesTheStoredThemeAndOnlyAFirstLaunchWritesTheLaunchTheme) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        int current;
        bool writes;
    };
    // Any stored id above zero is taken as it is, even 1, which has no row in this file's table. A
    // missing, zero or negative id becomes 4 and is written back, so the next launch finds a valid
    // one.
    const Case cases[] = {
        {"fresh install", std::nullopt, 4, true},
        {"stored 4", 4, 4, false},
        {"stored 2 (picked by the player)", 2, 2, false},
        {"stored 1", 1, 1, false},
        {"damaged 0", 0, 4, true},
        {"damaged -3", -3, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts without the file of the round before; otherwise the fresh install case
        // would depend on its place in the list.
        fs::remove(settingsFile());
        StoreOnDisk(c.stored);
        restarts = 0;
        std::vector<int> heard;
        theme->AddThemeLoadedListener([&](int id) { heard.push_back(id); });
        theme->LoadThemeIdSaved();
        EXPECT_EQ(theme->ThemeId(), c.current);
        EXPECT_EQ(settings->HasUnsavedChanges(), c.writes);
        // The fallback of -1 cannot be mistaken for a valid theme, so a key that was never written
        // would fail here.
        EXPECT_EQ(settings->GetInt("theme_id", -1), c.current);
        EXPECT_EQ(heard, std::vector<int>{c.current}) << "the screens hear the launch's theme";
        EXPECT_EQ(restarts, 0) << "the launch never restarts";
    }
}

TEST_F(ThemeComponentTest, APickedThemeIsTheThemeOfTheNextLaunches) {
    StoreOnDisk(std::nullopt);
    theme->LoadThemeIdSaved();
    EXPECT_EQ(theme->ThemeId(), 4);
    theme->SetTheme(2, true);
    // SetTheme changes the store in memory. The launches below read the file, so the change has to
    // be saved first.
    ASSERT_TRUE(settings->Save());

    // The second round shows that the first launch left the stored choice untouched.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        settings = std::make_unique<GameFramework::SettingsStore>(settingsFile());
        theme = MakeTheme();
        theme->LoadThemeIdSaved();
        EXPECT_EQ(theme->ThemeId(), 2);
        EXPECT_FALSE(settings->HasUnsavedChanges());
    }
}

TEST_F(ThemeComponentTest, SetThemeWritesAndRestartsOnlyForAnotherTheme) {
    StoreOnDisk(4);
    theme->LoadThemeIdSaved();

    // Picking the current theme does nothing, even though a restart is allowed: no write and no
    // restart.
    theme->SetTheme(4, true);
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(settings->HasUnsavedChanges());

    // False holds back only the restart; the id still changes and is still stored.
    theme->SetTheme(2, false);
    EXPECT_EQ(theme->ThemeId(), 2);
    EXPECT_EQ(settings->GetInt("theme_id"), 2);
    EXPECT_EQ(restarts, 0);

    theme->SetTheme(3, true);
    EXPECT_EQ(theme->ThemeId(), 3);
    EXPECT_EQ(settings->GetInt("theme_id"), 3);
    EXPECT_EQ(restarts, 1);

    // The plain setter changes the id for this run only.
    theme->SetThemeId(1);
    EXPECT_EQ(theme->ThemeId(), 1);
    EXPECT_EQ(settings->GetInt("theme_id"), 3);
}

TEST_F(ThemeComponentTest, CurrentConfigIsTheRowOfTheCurrentIdOnceTheTableIsLoaded) {
    EXPECT_EQ(theme->GetCurrentConfig(), std::nullopt) << "no table yet";
    LoadThemeTable();
    ASSERT_TRUE(theme->GetCurrentConfig());
    // LoadThemeIdSaved has not been called, so this also shows that a new component starts on
    // theme 4.
    EXPECT_EQ(theme->GetCurrentConfig()->Name(), "Twilight");
    theme->SetThemeId(2);
    EXPECT_EQ(theme->GetCurrentThemeInfo()->Name(), "Lagoon");
    theme->SetThemeId(9);
    EXPECT_EQ(theme->GetCurrentConfig(), std::nullopt);
}

TEST_F(ThemeComponentTest, BackgroundFollowsTheRowAndAFailedLoadKeepsTheOldOne) {
    theme->SetBackgroundImage(*image);
    LoadThemeTable();
    theme->LoadThemeBg();
    EXPECT_FALSE(image->GetSprite()) << "shown when the load answers, not inside the call";
    EXPECT_EQ(theme->BackgroundAssetName(), "");
    queue.RunPending();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(theme->BackgroundAssetName(), "Assets/Velmora/Theme_4/bg.png");
    ASSERT_TRUE(theme->BackgroundSprite());
    EXPECT_EQ(theme->BackgroundSprite()->texture, image->GetSprite()->texture);
    EXPECT_EQ(image->GetSprite()->rect.width, 64) << "the whole texture";
    EXPECT_EQ(image->GetSprite()->rect.height, 32);
    EXPECT_EQ(image->GetSprite()->rect.x, 0);

    // The row exists but its background is empty, so there is nothing to load and the 64 wide
    // picture stays. Compare id 7 below, where the missing row clears the image.
    theme->SetThemeId(3);  // a row without a background keeps the one shown
    theme->LoadThemeBg();
    queue.RunPending();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->rect.width, 64);

    theme->SetThemeId(5);  // a background that does not load keeps it too
    theme->LoadThemeBg();
    queue.RunPending();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->rect.width, 64);

    theme->SetThemeId(2);
    theme->LoadThemeBg();
    queue.RunPending();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->rect.width, 20);

    // Takes effect inside the call, with no RunPending, because there is no load to wait for.
    theme->SetThemeId(7);  // no row at all: no background
    theme->LoadThemeBg();
    EXPECT_FALSE(image->GetSprite());
    EXPECT_FALSE(image->Enabled()) << "a bare image would cover the window in white";
    EXPECT_FALSE(theme->BackgroundSprite());
}

TEST_F(ThemeComponentTest, ABackgroundImageDestroyedBeforeTheLoadAnswersIsLeftAlone) {
    LoadThemeTable();
    theme->LoadThemeBg();
    // The load is still waiting when its target goes. The frame that follows frees the image, and
    // only then does the answer arrive.
    scene.scene.Destroy(background);
    scene.Frame();       // the image's memory is gone now
    queue.RunPending();  // must not reach it (the sanitizer run sees any touch)

    // Shows that the component still works after the lost target: a new image receives the next
    // background as usual.
    auto& replacement =
        scene.canvasObject.CreateChild("NewBackground").AddComponent<engine::Image>();
    theme->SetBackgroundImage(replacement);
    theme->LoadThemeBg();
    queue.RunPending();
    ASSERT_TRUE(replacement.GetSprite());
    EXPECT_EQ(replacement.GetSprite()->rect.width, 64);
}

// With no hold taken, the assets count as ready. Each hold returns its own release function, and
// readiness comes back when the last hold is released. A bare counter lowered on every call would
// go 2, 1, 0 after two calls of the first release and report ready while the second hold is still
// open.
TEST_F(ThemeComponentTest, ThemeAssetsAreReadyOnceEveryHoldIsReleasedEachReleaseCountingOnce) {
    StoreOnDisk(std::nullopt);
    EXPECT_TRUE(theme->ThemeAssetsReady());
    const auto sprites = theme->HoldThemeAssets();
    const auto sounds = theme->HoldThemeAssets();
    EXPECT_FALSE(theme->ThemeAssetsReady());
    sprites();
    sprites();  // a second release of the same hold must not free the other one
    EXPECT_FALSE(theme->ThemeAssetsReady());
    sounds();
    EXPECT_TRUE(theme->ThemeAssetsReady());
}

}  // namespace
