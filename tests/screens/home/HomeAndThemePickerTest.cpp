/*
 * Runs the whole application headless and checks the home screen, the theme picker and the moves
 * between them and the classic game. A test first writes the settings file, then builds an
 * Application over the same data folder, then steps frames until the wanted form is available.
 * Input goes in as pointer events on the headless display or as direct calls on the picker.
 * Results are read from the open forms, from the global GameEntry components and, for the stored
 * theme, from the settings file.
 */
#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"
#include "framework/settings/SettingsStore.h"
#include "framework/ui/UIManager.h"
#include "screens/app/GameScreens.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/common/ThemeSprites.h"
#include "screens/home/UIGameMode.h"
#include "screens/theme/UIThemeItem.h"
#include "screens/theme/UIThemeSettings.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts;
using UI::UIGameMode;
using UI::UIThemeItem;
using UI::UIThemeSettings;

// The game as it ships, headless on a fixed step against the shipped content on loopback;
// pointer events go in through the headless display.
class HomeTest : public test_support::ServedApplicationTest {
  protected:
    HomeTest() : ServedApplicationTest("home") {
        // A fixed seed keeps one run like the next.
        options_.Seed = 3;
        options_.InstallComponents = UI::InstallGameScreens;
    }

    // Call this before building the Application, which starts from the same data folder. Save puts
    // the value on disk, so the temporary store can go when the method returns.
    void StoreAdventureUnlocked(bool unlocked) {
        GameFramework::SettingsStore seed(options_.DataFolder / "settings.json");
        seed.SetInt("IsAdventureUnlocked", unlocked ? 1 : 0);
        ASSERT_TRUE(seed.Save());
    }

    // A failed ASSERT here leaves only this helper, not the test that called it; the test is
    // marked failed but runs on.
    static void Frames(AppShell::Application& app, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(app.Frame());
    }
    // Gives the open form of type T, or null while there is no UI component, no such form, a form
    // of another type, or one that is not available. It can therefore be polled from the first
    // frame of a launch.
    template <class T>
    static T* OpenForm() {
        if (!GameEntry::UI) return nullptr;
        auto* form = dynamic_cast<T*>(GameEntry::UI->GetUIForm(T::AssetName));
        return form && form->Available() ? form : nullptr;
    }
    // The cast is to a reference, so a host with some other display throws std::bad_cast instead
    // of yielding null.
    static engine::HeadlessDisplay& Display(AppShell::Application& app) {
        return dynamic_cast<engine::HeadlessDisplay&>(app.Host().Display());
    }
    static engine::Vector2 CentreOf(const engine::GameObject& object) {
        return object.Transform().Position().XY();
    }
    // Press and release are handled in separate frames, as with a real finger, so the app has run
    // a frame with the pointer down.
    static void Tap(AppShell::Application& app, engine::Vector2 at) {
        Display(app).Inject(engine::InputEvent::Down(at));
        ASSERT_TRUE(app.Frame());
        Display(app).Inject(engine::InputEvent::Up(at));
        ASSERT_TRUE(app.Frame());
    }
    // A horizontal swipe of dx reference units (the canvas's, in which swipes are measured)
    // in `steps` moves, one a frame, then the release.
    static void Swipe(AppShell::Application& app, engine::Vector2 from, float units, int steps) {
        // Turns reference units into screen pixels by the ratio of the screen width to 1080. On a
        // screen 540 wide, for example, 500 units would be 250 pixels.
        const float dx = units * Display(app).ScreenSize().x / 1080.0F;
        Display(app).Inject(engine::InputEvent::Down(from));
        ASSERT_TRUE(app.Frame());
        // Counting from 1 to steps makes the last move land on the full dx, so the release adds no
        // distance. The same dx over more steps is a slower swipe, which is how the table below
        // tells a flick from a drag.
        for (int i = 1; i <= steps; ++i) {
            Display(app).Inject(
                engine::InputEvent::Move(from + engine::Vector2{dx * i / steps, 0}));
            ASSERT_TRUE(app.Frame());
        }
        Display(app).Inject(engine::InputEvent::Up(from + engine::Vector2{dx, 0}));
        Frames(app, 30);  // the page move (0.3 s) has ended
    }

    // Launches into home with Adventure unlocked, then opens the picker with its button.
    UIThemeSettings* OpenPicker(AppShell::Application& app) {
        if (!RunUntil(app, [] { return OpenForm<UIGameMode>() != nullptr; })) return nullptr;
        engine::GameObject* button = OpenForm<UIGameMode>()->GetGameObject().FindChild("BtnTheme");
        if (button == nullptr) return nullptr;
        Tap(app, CentreOf(*button));
        // The outcome of the wait is not checked here: if the picker never opens, the return below
        // is null. Callers must assert on the pointer before using it.
        RunUntil(app, [] { return OpenForm<UIThemeSettings>() != nullptr; });
        return OpenForm<UIThemeSettings>();
    }
    // One entry per page dot, true where the "off" picture is active. The current page is thus the
    // single false entry: page 1 of 4 gives true, false, true, true.
    static std::vector<bool> DotsOff(const UIThemeSettings& picker) {
        std::vector<bool> off;
        for (engine::GameObject* dot : picker.Pages())
            off.push_back(dot->FindChild("Img_off")->ActiveSelf());
        return off;
    }
};

TEST_F(HomeTest, TheFirstScreenIsHomeOnceAdventureIsUnlockedAndClassicBefore) {
    // Each round builds its own Application after the setting is stored, and the previous one is
    // destroyed at the end of its round.
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        StoreAdventureUnlocked(unlocked);
        AppShell::Application app(options_);
        // Waits for either screen, so that a wrong first screen fails the expectations below with
        // a clear message instead of running out the wait.
        ASSERT_TRUE(RunUntil(app, [] {
            return OpenForm<UIGameMode>() != nullptr || OpenForm<UI::UIGameClassic>() != nullptr;
        }));
        // Half a second more, so that a second screen opening late would be caught too.
        Frames(app, 30);
        EXPECT_EQ(OpenForm<UIGameMode>() != nullptr, unlocked);
        EXPECT_EQ(OpenForm<UI::UIGameClassic>() != nullptr, !unlocked);
    }
}

TEST_F(HomeTest, HomeFromTheClassicGameIsTheHomeScreenAndItsClassicButtonResumesTheGame) {
    StoreAdventureUnlocked(false);
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UI::UIGameClassic>() != nullptr; }));
    // Goes home while Adventure is still locked, a way to the home screen that the launch itself
    // does not take in this state.
    GameEntry::UIManager->GotoHome();
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIGameMode>() != nullptr; }));
    Frames(app, 30);
    EXPECT_EQ(OpenForm<UI::UIGameClassic>(), nullptr) << "every other screen closed";
    UIGameMode& home = *OpenForm<UIGameMode>();
    ASSERT_NE(home.AdventureCard(), nullptr);
    EXPECT_FALSE(home.AdventureCard()->ActiveSelf()) << "no adventure card while it is locked";

    Tap(app, CentreOf(*home.GetGameObject().FindChild("BtnClassic")));
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UI::UIGameClassic>() != nullptr; }));
    // Home may still be available when the game appears, so its closing is awaited separately.
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIGameMode>() == nullptr; }));
}

TEST_F(HomeTest, ThePickerOpensOnTheFirstPageWithOneCardPerThemeAndOnlyThatCardFullSize) {
    StoreAdventureUnlocked(true);
    AppShell::Application app(options_);
    UIThemeSettings* picker = OpenPicker(app);
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->ThemeItems().size(), 4u);
    // Lets the picker settle for two frames before page, dots and scales are read.
    Frames(app, 2);
    EXPECT_EQ(picker->CurrentPage(), 0);
    EXPECT_EQ(DotsOff(*picker), (std::vector<bool>{false, true, true, true}));
    const std::vector<std::string> names{"Sunrise", "Lagoon", "Meadow", "Twilight"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const UIThemeItem& item = *picker->ThemeItems()[i];
        // Item ids count from 0 in card order, while the theme manager's ids in the restart test
        // below count from 1.
        EXPECT_EQ(item.ThemeId(), static_cast<int>(i));
        EXPECT_EQ(item.DrTheme()->Name(), names[i]);
        // The card of the current page has scale 1, its neighbours and the rest 0.8.
        const float expected = i == 0 ? 1.0F : 0.8F;
        EXPECT_FLOAT_EQ(item.GetGameObject().Transform().LocalScale().x, expected) << i;
    }
}

// The swipes form one sequence on one picker: each row starts on the page the row before it ended
// on, so rows can't be reordered or dropped without changing the expected pages. The pages run 0,
// 0, 1, 1, 2, 3, 3, 2. Between them the rows cover both ends, the effect of speed, and the
// distance a slow drag needs, which lies between 500 and 560 units.
TEST_F(HomeTest, SwipesAndArrowsTurnOnePageAtATimeWithinTheCards) {
    StoreAdventureUnlocked(true);
    AppShell::Application app(options_);
    UIThemeSettings* picker = OpenPicker(app);
    ASSERT_NE(picker, nullptr);
    const engine::Vector2 strip =
        CentreOf(*picker->GetGameObject().FindChild("Panel/ThemeScrollView"));
    const struct {
        const char* name;
        // In reference units; negative moves the finger left, towards higher pages.
        float dx;
        int steps;  // frames of moving, 1/60 s each
        int page;
    } swipes[] = {
        {"a flick right on the first page stays", 40, 3, 0},
        {"a quick flick of 11 to the left pages", -11 - 10, 3, 1},  // 10 to pass the drag start
        {"a slow drag of 500 to the left snaps back", -500, 60, 1},
        {"a slow drag of 560 to the left pages", -560, 60, 2},
        {"one long swipe past 1000 turns one page only", -1400, 70, 3},
        {"a flick left on the last page stays", -40, 3, 3},
        {"a quick flick to the right goes back", 60, 3, 2},
    };
    for (const auto& s : swipes) {
        SCOPED_TRACE(s.name);
        Swipe(app, strip, s.dx, s.steps);
        EXPECT_EQ(picker->CurrentPage(), s.page);
        // Builds the expected dots from the page: all off, then the current one on.
        std::vector<bool> off(4, true);
        off[static_cast<std::size_t>(s.page)] = false;
        EXPECT_EQ(DotsOff(*picker), off);
        EXPECT_FLOAT_EQ(picker->ThemeItems()[static_cast<std::size_t>(s.page)]
                            ->GetGameObject()
                            .Transform()
                            .LocalScale()
                            .x,
                        1.0F);
    }
    // The table ended on page 2, so this goes to 3; the two calls to MinusPage then lead to 1.
    // Counting the second from the page still being left would give 2.
    picker->PlusPage();
    Frames(app, 30);
    EXPECT_EQ(picker->CurrentPage(), 3);
    picker->MinusPage();
    picker->MinusPage();  // asked again mid-move: from the page it is going to
    Frames(app, 30);
    EXPECT_EQ(picker->CurrentPage(), 1);
    EXPECT_EQ(DotsOff(*picker), (std::vector<bool>{true, false, true, true}));
}

// Picks the current theme first, which must change nothing, then another one, which must close the
// picker, bring home back with new atlases and save the choice.
TEST_F(HomeTest, TappingAnotherThemeStoresItAndRestartsIntoItsLookWhileTheCurrentOneDoesNothing) {
    StoreAdventureUnlocked(true);
    AppShell::Application app(options_);
    UIThemeSettings* picker = OpenPicker(app);
    ASSERT_NE(picker, nullptr);
    // Theme 4 is the card at index 3, as Lagoon at index 1 is theme 2 further down.
    ASSERT_EQ(GameEntry::ThemeManager->ThemeId(), 4);

    picker->OnThemeItemClick(*picker->ThemeItems()[3]);  // Twilight, the current theme
    Frames(app, 5);
    EXPECT_EQ(OpenForm<UIThemeSettings>(), picker) << "nothing happened";

    // The addresses serve only to recognise the old textures; they are compared, never read
    // through.
    const std::set<const engine::Texture*> old{UI::ThemeSprites::MainAtlas()->GetTexture().get(),
                                               UI::ThemeSprites::UIAtlas()->GetTexture().get()};
    // Pictures anywhere in the scene (open screens, kept screens, pooled views) drawn from
    // the old theme's atlases.
    const auto stale = [&app, &old] {
        int count = 0;
        for (const engine::Image* image : app.Host().GetScene().FindComponents<engine::Image>(true))
            if (image->GetSprite() && old.contains(image->GetSprite()->texture.get())) ++count;
        return count;
    };
    // Proves that the count finds pictures at all. Without it the later checks for zero would also
    // pass if the search found nothing.
    ASSERT_GT(stale(), 0);

    picker->OnThemeItemClick(*picker->ThemeItems()[1]);  // Lagoon
    // The picker must be gone before home is looked for, so that a home screen still up from
    // before the tap can't end the wait early.
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIThemeSettings>() == nullptr; }));
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UIGameMode>() != nullptr; }));
    EXPECT_EQ(GameEntry::ThemeManager->ThemeId(), 2);
    ASSERT_NE(UI::ThemeSprites::UIAtlas(), nullptr);
    EXPECT_EQ(UI::ThemeSprites::UIAtlas()->Name(), "SpriteAtlas_2_UI");
    EXPECT_EQ(UI::ThemeSprites::MainAtlas()->Name(), "SpriteAtlas_2_Main");
    EXPECT_EQ(stale(), 0) << "home opens in the picked theme's look";

    Tap(app, CentreOf(*OpenForm<UIGameMode>()->GetGameObject().FindChild("BtnClassic")));
    ASSERT_TRUE(RunUntil(app, [] { return OpenForm<UI::UIGameClassic>() != nullptr; }));
    Frames(app, 60);
    EXPECT_EQ(stale(), 0) << "so does the game: its board cells, pieces and buttons";
    // A separate store reads the file again, so the value must have reached the disk and not just
    // the running app's memory. The default of -1 tells a missing key from a stored theme.
    GameFramework::SettingsStore stored(options_.DataFolder / "settings.json");
    EXPECT_EQ(stored.GetInt("theme_id", -1), 2);
}

}  // namespace
