/*
 * Launches the whole game headless in each test, steps it a frame at a time and checks what the
 * player would see or find stored. The fixture fills options_, a test builds an Application from
 * them, and RunUntil steps frames until a condition such as Playing holds. GameEntry's statics and
 * the scene are then read for the result. Input goes in through the HeadlessDisplay and takes
 * effect as frames run. Launches within one test share options_.DataFolder, which is how a later
 * launch finds what an earlier one stored.
 */
#include "screens/app/GameScreens.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/application/Application.h"
#include "app_shell/constant/AppConstant.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/localization/RuntimeLocalizationComponent.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/core/Log.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsStore.h"
#include "framework/ui/UIGroup.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/game/BlockGroup.h"
#include "screens/game/GameBoard.h"
#include "screens/game/GameBoardCell.h"
#include "screens/game/UIBlockGroupSlot.h"
#include "screens/popup/UIToast.h"
#include "support/HeadlessApplication.h"
#include "support/ScopedTempDir.h"
#include "tools/content_server/ContentServer.h"

#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace Velmora::scripts;

// The game as it ships, headless on a fixed step: start-up against the shipped content served
// on loopback, then the first screen, which on a first run is the Classic game.
class GameScreensTest : public test_support::ServedApplicationTest {
  protected:
    GameScreensTest() : ServedApplicationTest("game-screens") {
        options_.Seed = 11;
        options_.InstallComponents = UI::InstallGameScreens;
    }

    // Null until the UI component exists, and also when the form under that name is absent or of
    // another type, so it can be polled from the first frame.
    static UI::UIGameClassic* Screen() {
        if (!GameEntry::UI) return nullptr;
        return dynamic_cast<UI::UIGameClassic*>(
            GameEntry::UI->GetUIForm(UI::UIGameClassic::AssetName));
    }
    // Stricter than the game's own state: each slot must also be idle, and either empty or showing
    // its block. A press sent earlier could land on a group that is still arriving.
    static bool Playing() {
        UI::UIGameClassic* screen = Screen();
        if (!screen || !screen->CurrentGame()) return false;
        if (screen->CurrentGame()->State() != GameLogic::BlockGameBase::GameState::Playing)
            return false;
        for (UI::UIBlockGroupSlot* slot : screen->BlockGroupSlots())
            if (slot->IsBusy() || (!slot->Empty() && !slot->BlockVisible())) return false;
        return true;
    }

    // Frames for that many seconds of the fixed step.
    static void Pass(AppShell::Application& app, double seconds) {
        // Counts 60 frames to the second and drops any fraction: 1.0 gives 60 frames, 0.99 gives
        // 59. A failed ASSERT_TRUE here leaves only Pass, not the test that called it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            ASSERT_TRUE(app.Frame());
    }
    static std::vector<UI::UIToast*> Toasts(AppShell::Application& app) {
        return app.Host().GetScene().FindComponents<UI::UIToast>();
    }
};

TEST_F(GameScreensTest, AFirstRunOpensTheTutorialAndItsGuidedDropByPointerIsPlayedAndSaved) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, Playing));
    UI::UIGameClassic& screen = *Screen();
    auto& display = dynamic_cast<engine::HeadlessDisplay&>(app.Host().Display());

    // The tutorial's first board offers one group, the bar that completes row 4 from (3, 4).
    ASSERT_NE(screen.Guide(), nullptr);
    int slot = 0;
    // The scan has no end check. It relies on Playing having returned with a group on offer, so at
    // least one slot is filled.
    while (screen.BlockGroupSlots()[static_cast<std::size_t>(slot)]->Empty())
        ++slot;
    UI::UIBlockGroupSlot& from = *screen.BlockGroupSlots()[static_cast<std::size_t>(slot)];
    const int pieces = from.GroupView()->BlockCount();
    const engine::Vector2 press = from.Transform().Position().XY();
    display.Inject(engine::InputEvent::Down(press));
    ASSERT_TRUE(app.Frame());
    // A first short move starts the drag, so that the group's place relative to the pointer can be
    // measured instead of assumed. The frame after each event lets the game handle it before the
    // next is sent.
    engine::Vector2 at = press + engine::Vector2{0, 40};
    display.Inject(engine::InputEvent::Move(at));
    ASSERT_TRUE(app.Frame());
    const GameLogic::Vector2 anchor = from.GroupView()->LeftTopPosition();
    const engine::Vector2 target = screen.Board()->GetCellByIndex2D({3, 4})->Position().XY();
    // Shifts the pointer by the distance the group still has to go. With the group's left top at
    // (100, 200) and the cell at (160, 320), the pointer moves by (60, 120), whatever the offset
    // between finger and group.
    at += target - engine::Vector2{anchor.x, anchor.y};
    display.Inject(engine::InputEvent::Move(at));
    ASSERT_TRUE(app.Frame());
    display.Inject(engine::InputEvent::Up(at));
    ASSERT_TRUE(
        RunUntil(app, [&] { return Playing() && screen.CurrentGame()->PlaceCount() == 1; }));

    EXPECT_EQ(pieces, 3);
    // Both cells are needed: (0, 4) empty shows the row was cleared, and (3, 0) filled shows the
    // next board has been laid.
    ASSERT_TRUE(RunUntil(app, [&] {
        return screen.Board()->GetBlockByPos(0, 4) == nullptr &&
               screen.Board()->GetBlockByPos(3, 0) != nullptr;
    })) << "the drop completes row 4, which clears, and the second board comes";
    // A fresh store reads the file while the app is still running, so the values were written
    // during play and not at shutdown.
    GameFramework::SettingsStore stored(options_.DataFolder / "settings.json");
    EXPECT_TRUE(stored.Has(FrameworkComponents::AccountComponent::GetSnapshotSaveKey()));
    EXPECT_EQ(stored.GetInt("GuideStep"), 1);
}

TEST_F(GameScreensTest, APlayerFolderThatCannotBeWrittenIsToldOnceWithAToast) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, Playing));
    ASSERT_TRUE(Toasts(app).empty());
    // The settings file's place taken by a folder: no save can replace it.
    const std::filesystem::path file = options_.DataFolder / "settings.json";
    std::filesystem::remove(file);
    // The inner folder keeps the outer one from being empty, so a plain remove cannot take it away
    // either.
    std::filesystem::create_directories(file / "inner");

    engine::ScopedLogCapture log;
    app.Setting().SetInt("LowGradeCount", 3);
    EXPECT_FALSE(app.Setting().Save());
    EXPECT_FALSE(app.Setting().Save());
    // No frame has run since the failed saves, so the toast must exist as soon as Save returns.
    const std::vector<UI::UIToast*> shown = Toasts(app);
    ASSERT_EQ(shown.size(), 1u) << "told once, not once per failed save";
    EXPECT_EQ(shown.front()->TxtText().GetText(), "Settings not saved");
    // The first toast has to be gone before the next failed save, or the empty check after it
    // would prove nothing.
    ASSERT_TRUE(RunUntil(app, [&] { return Toasts(app).empty(); }));
    EXPECT_FALSE(app.Setting().Save());
    EXPECT_TRUE(Toasts(app).empty()) << "not again in the same run";
    EXPECT_NE(Screen(), nullptr) << "the game goes on";
    // Runs before app is destroyed at the end of the scope, so shutdown finds the path free again.
    std::filesystem::remove_all(file);
}

TEST_F(GameScreensTest, AToastFadesInOverThePlayingGameAndCallsBackOnceGone) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, Playing));
    ASSERT_NE(GameEntry::UIManager, nullptr);
    int calledBack = 0;
    GameEntry::UIManager->ShowToast("Settings not saved", 1.2f, [&] { ++calledBack; });

    const std::vector<UI::UIToast*> shown = Toasts(app);
    ASSERT_EQ(shown.size(), 1u) << "the running game has the toast's view";
    UI::UIToast& toast = *shown.front();
    EXPECT_EQ(toast.TxtText().GetText(), "Settings not saved");
    EXPECT_EQ(toast.GetGameObject().Parent(), &GameEntry::UI->GetUIGroup("Toast")->GroupObject());
    Pass(app, 1.0);
    EXPECT_FLOAT_EQ(toast.CanvasGroup().Alpha(), 1.0F) << "faded in over the screen";
    EXPECT_EQ(calledBack, 0);
    // Waits for both the callback and the toast's removal. The toast reference must not be used
    // after this.
    ASSERT_TRUE(RunUntil(app, [&] { return calledBack == 1 && Toasts(app).empty(); }));
    EXPECT_NE(Screen(), nullptr) << "the game goes on under it";
}

TEST_F(GameScreensTest, APickedThemeIsTheThemeOfTheNextLaunchWithItsBackgroundBehindTheGame) {
    // Looks the image up afresh on each call and gives null while the object or its Image is
    // missing.
    const auto background = [](AppShell::Application& app) -> const engine::Image* {
        const engine::GameObject* object =
            app.Host().GetScene().Find("Theme Background Root/imgBg");
        return object ? object->GetComponent<engine::Image>() : nullptr;
    };
    {
        AppShell::Application app(options_);
        ASSERT_TRUE(RunUntil(app, Playing));
        FrameworkComponents::ThemeComponent& theme = *GameEntry::ThemeManager;
        EXPECT_EQ(theme.ThemeId(), 4) << "a first launch";
        // Playing does not cover the theme's background, so its name is waited for separately.
        ASSERT_TRUE(RunUntil(app, [&] { return !theme.BackgroundAssetName().empty(); }));
        EXPECT_EQ(theme.BackgroundAssetName(), "Assets/Velmora/Theme_4/Backgrounds/bg_game.png");
        const engine::Image* image = background(app);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->GetSprite());
        EXPECT_EQ(image->GetSprite()->texture, theme.BackgroundSprite()->texture);
        EXPECT_EQ(Screen()->GetGameObject().FindChild("Background"), nullptr)
            << "the screen draws no background of its own over the theme's";
        // The last act of this launch, with no frame after it: the choice must survive on the call
        // and the shutdown alone.
        theme.SetTheme(2, false);
    }
    // The second pass shows that a launch which only reads the stored theme does not reset it.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        AppShell::Application app(options_);
        ASSERT_TRUE(RunUntil(app, Playing));
        FrameworkComponents::ThemeComponent& theme = *GameEntry::ThemeManager;
        EXPECT_EQ(theme.ThemeId(), 2);
        ASSERT_TRUE(RunUntil(app, [&] { return !theme.BackgroundAssetName().empty(); }));
        EXPECT_EQ(theme.BackgroundAssetName(), "Assets/Velmora/Theme_2/Backgrounds/bg_game.png");
        ASSERT_NE(background(app), nullptr);
        EXPECT_TRUE(background(app)->GetSprite());
    }
    GameFramework::SettingsStore stored(options_.DataFolder / "settings.json");
    // The fallback of -1 makes a missing key fail the check.
    EXPECT_EQ(stored.GetInt("theme_id", -1), 2);
}

TEST_F(GameScreensTest, TheLaunchSetsEnglishUnlessThePlayerChoseALanguage) {
    using REDivu::GFExtend::Language;
    using REDivu::GFExtend::RuntimeLocalizationComponent;
    // The language lives in the shared key-value store, not in the test's data folder, so it is
    // cleared here and again at the end to keep tests independent.
    engine::KeyValueStore::Shared().DeleteKey(RuntimeLocalizationComponent::kLanguageKey);
    {
        AppShell::Application app(options_);
        // One frame is enough, as the language is set at launch without waiting for the game
        // screen.
        ASSERT_TRUE(app.Frame());
        ASSERT_NE(GameEntry::RuntimeLocalization, nullptr) << "registered and started";
        EXPECT_EQ(GameEntry::RuntimeLocalization->GetLanguage(), Language::English);
        GameEntry::RuntimeLocalization->SetCustomLanguage(Language::French);
    }
    {
        AppShell::Application app(options_);
        ASSERT_TRUE(app.Frame());
        ASSERT_NE(GameEntry::RuntimeLocalization, nullptr);
        EXPECT_EQ(GameEntry::RuntimeLocalization->GetLanguage(), Language::French);
    }
    engine::KeyValueStore::Shared().DeleteKey(RuntimeLocalizationComponent::kLanguageKey);
}

}  // namespace
