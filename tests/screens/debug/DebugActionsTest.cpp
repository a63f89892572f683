/*
 * Drives the debug panel's actions inside a whole application: stepping levels and adventures,
 * changing the best score, opening popups. Each test builds an application from the fixture's
 * options, runs frames until the panel is up and then calls its actions directly. The
 * application's frames and the debug session are stepped together, and the tests find forms
 * through the global UI manager, so the options have to be final before the application is built.
 */
#include "ad_sdk/glue/ZQComponent.h"
#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "framework/settings/SettingsStore.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/UIGameAdventure.h"
#include "screens/app/GameScreens.h"
#include "screens/debug/DebugActions.h"
#include "screens/debug/DebugSession.h"
#include "screens/debug/UIDebugPanel.h"
#include "support/FramesUntil.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

namespace {

using namespace Velmora::scripts;
using Constant::UIFormType;

class DebugActionsTest : public test_support::ServedApplicationTest {
  protected:
    DebugActionsTest() : ServedApplicationTest("debug-actions") {
        UI::GameScreenOptions screens;
        screens.Debug = true;
        options_.InstallComponents = UI::GameScreensInstaller(screens);
    }
    // Steps session_ along with the application's frames until done holds, and returns false if it
    // never does.
    bool RunUntil(AppShell::Application& app, const std::function<bool()>& done) {
        return test_support::FramesUntil(
            app, [this] { session_.Step(); }, done);
    }
    // Null while there is no UI manager yet, and also when the form is not open, so a wait can
    // poll it from the first frame on.
    static UI::UIDebugPanel* Panel() {
        return GameEntry::UI ? dynamic_cast<UI::UIDebugPanel*>(
                                   GameEntry::UI->GetUIForm(UI::UIDebugPanel::AssetName))
                             : nullptr;
    }
    static UI::UIGameAdventure* Adventure() {
        return GameEntry::UI ? dynamic_cast<UI::UIGameAdventure*>(
                                   GameEntry::UI->GetUIForm(UI::UIGameAdventure::AssetName))
                             : nullptr;
    }
    UI::DebugSession session_;
};

// No action reaches a level above the adventure's last, nor an adventure the table lacks, and
// the jump opens the clamped level.
TEST_F(DebugActionsTest, LevelsAndAdventuresStayWithinTheTable) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return Panel() != nullptr; }));
    UI::DebugActions& actions = Panel()->Actions();
    // The selection starts at adventure 1: one down is refused, three up gives 4, and one more is
    // refused and leaves 4.
    EXPECT_FALSE(actions.ChangeAdventure(-1));
    EXPECT_TRUE(actions.ChangeAdventure(3));
    EXPECT_EQ(actions.Adventure(), 4);
    EXPECT_FALSE(actions.ChangeAdventure(1));
    EXPECT_EQ(actions.Adventure(), 4);
    // Levels clamp where adventures refuse: 50 up stops at 12, 50 down stops at 1, and 11 up from
    // there is 12 again, the level the jump must open.
    actions.ChangeLevel(50);
    EXPECT_EQ(actions.Level(), UI::DebugActions::MaxLevel(4));
    EXPECT_EQ(actions.Level(), 12);
    actions.ChangeLevel(-50);
    EXPECT_EQ(actions.Level(), 1);
    actions.ChangeLevel(11);
    ASSERT_TRUE(actions.JumpToLevel());
    // The form can be found before its level is set, so both are waited for.
    ASSERT_TRUE(RunUntil(app, [] { return Adventure() && Adventure()->LevelConfig(); }));
    EXPECT_EQ(Adventure()->LevelConfig()->Level, 12);
    // The panel comes back over the level the jump opened.
    EXPECT_TRUE(RunUntil(app, [] { return Panel() != nullptr; }));
}

TEST_F(DebugActionsTest, TheBestScoreMovesAndNeverGoesBelowZero) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return Panel() != nullptr; }));
    UI::DebugActions& actions = Panel()->Actions();
    const int start = UI::DebugActions::BestScore();
    EXPECT_EQ(actions.ChangeBestScore(250), start + 250);
    // The change must reach the stored setting as well as the returned value.
    EXPECT_EQ(GameEntry::Setting->GetInt("BestScore", 0), start + 250);
    EXPECT_EQ(actions.ChangeBestScore(-100000), 0);
}

// Every popup of the table that this build has opens from the panel.
TEST_F(DebugActionsTest, EachPopupOfTheBuildOpens) {
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return Panel() != nullptr; }));
    const auto popups = Panel()->Actions().OpenablePopups();
    EXPECT_FALSE(popups.empty());
    for (UIFormType type : popups) {
        // The panel is looked up anew for every popup, while the list is a copy that does not
        // depend on it.
        const int serial = Panel()->Actions().OpenPopup(type);
        ASSERT_GT(serial, 0) << Constant::ToString(type);
        EXPECT_TRUE(RunUntil(app, [serial] { return GameEntry::UI->HasUIForm(serial); }))
            << Constant::ToString(type);
        // Closed and given a frame, so that popups do not pile up from one round to the next.
        GameEntry::UI->CloseUIForm(serial);
        app.Frame();
    }
    // The Classic popups are among them, each opened with open data that only logs.
    for (UIFormType type : {UIFormType::UISettings, UIFormType::UIMoreSettings,
                            UIFormType::UIGameRevivalCountDown, UIFormType::UIRate})
        EXPECT_NE(std::find(popups.begin(), popups.end(), type), popups.end())
            << Constant::ToString(type);
}

// The panel shows only while the debug switch is on.
TEST_F(DebugActionsTest, ThePanelWaitsForTheDebugSwitch) {
    // Replaces the fixture's installer, which has Debug on, before the application reads the
    // options.
    options_.InstallComponents = UI::GameScreensInstaller({});
    AppShell::Application app(options_);
    ASSERT_TRUE(RunUntil(app, [] { return !GameEntry::UI->GetAllLoadedUIForms().empty(); }));
    // Thirty frames with the session stepped as well, so the panel has had its chance to open and
    // stayed away.
    for (int i = 0; i < 30; ++i) {
        app.Frame();
        session_.Step();
    }
    EXPECT_EQ(Panel(), nullptr);
    // Switched on in the running application; no restart is needed for the panel to come.
    GameEntry::Zq->SetDebug(true);
    EXPECT_TRUE(RunUntil(app, [] { return Panel() != nullptr; }));
}

}  // namespace
