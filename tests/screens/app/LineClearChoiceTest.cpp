/*
 * Starts the application once for each line clear style under test, waits until its Classic screen
 * has a game, and checks the concrete type of the clear effect that screen creates. The style
 * travels through the component installer in the options, so it has to be set before the
 * application is constructed.
 */
#include "app_shell/application/Application.h"
#include "app_shell/entry/GameEntry.h"
#include "framework/ui/UIManager.h"
#include "screens/app/GameScreens.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/effects/BlockClearLineSerial.h"
#include "screens/effects/BlockLineClear2.h"
#include "support/ServedApplicationTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace Velmora::scripts;

class LineClearChoiceTest : public test_support::ServedApplicationTest {
  protected:
    LineClearChoiceTest() : ServedApplicationTest("line-clear") {}

    // Whether the running Classic screen's presentation of a one-row clear is a T.
    template <class T>
    bool ClearOfTheRunningGameIs(UI::LineClearStyle style) {
        options_.InstallComponents = UI::GameScreensInstaller({.LineClear = style});
        AppShell::Application app(options_);
        UI::UIGameClassic* screen = nullptr;
        // Wall-clock time bounds the wait, so a start-up that keeps producing frames without
        // reaching a game ends in a failed check after twenty seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (screen == nullptr || screen->CurrentGame() == nullptr) {
            if (std::chrono::steady_clock::now() > deadline || !app.Frame()) return false;
            screen = dynamic_cast<UI::UIGameClassic*>(
                GameEntry::UI->GetUIForm(UI::UIGameClassic::AssetName));
        }
        const auto clear = screen->CreateClearLineEffect({0}, {}, {}, 10, 0);
        // A null effect also gives false here, because dynamic_cast of a null pointer is null.
        return dynamic_cast<T*>(clear.get()) != nullptr;
    }
};

TEST_F(LineClearChoiceTest, TheClassicScreenShowsItsClearsInTheStyleTheRunChose) {
    EXPECT_TRUE(
        ClearOfTheRunningGameIs<GameEffect::BlockClearLineSerial>(UI::LineClearStyle::Serial));
    EXPECT_TRUE(ClearOfTheRunningGameIs<GameEffect::BlockLineClear2>(UI::LineClearStyle::Wave));
}

}  // namespace
