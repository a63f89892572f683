// Every way a player or the desktop closes the game's window ends the real application loop
// with exit code 0 and the player's last changes on disk.
#include "app_shell/application/Application.h"
#include "app_shell/constant/AppConstant.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/SdlDisplay.h"
#include "framework/settings/SettingsStore.h"
#include "support/HeadlessApplication.h"
#include "support/ScopedTempDir.h"
#include "support/ScopedXServer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace {

using Velmora::scripts::AppShell::Application;
using Velmora::scripts::AppShell::ApplicationOptions;

constexpr int kFrameLimit = 600;

void PushQuit(engine::SdlDisplay&) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void PushWindowClose(engine::SdlDisplay& display) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(display.Window());
    SDL_PushEvent(&e);
}

// SDL turns the signal into SDL_QUIT.
void Terminate(engine::SdlDisplay&) {
    std::raise(SIGTERM);
}

// A windowed application (software renderer, fixed step, no server), closed after a few
// frames with a change not saved yet. 0 when Run ended before its frame limit with code 0 and
// the change is on disk.
int CloseAndCheck(const std::filesystem::path& player,
                  const std::function<void(engine::SdlDisplay&)>& close) {
    ApplicationOptions options =
        test_support::HeadlessApplicationOptions(player, "http://127.0.0.1:1");
    options.Headless = false;
    options.SoftwareRenderer = true;
    int code = -1;
    std::int64_t frames = 0;
    {
        Application app(options);
        for (int i = 0; i < 5; ++i)
            if (!app.Frame()) return 10;
        app.Setting().SetInt("unsaved_change", 42);
        close(dynamic_cast<engine::SdlDisplay&>(app.Host().Display()));
        code = app.Run(kFrameLimit);
        frames = app.FrameCount();
    }
    Velmora::scripts::Constant::AppConstant::SetContentServerAddress(
        Velmora::scripts::Constant::AppConstant::DefaultContentServerAddress);
    if (code != 0) return 11;
    if (frames >= 5 + kFrameLimit) return 12;  // the close was not heard
    if (GameFramework::SettingsStore(player / "settings.json").GetInt("unsaved_change") != 42)
        return 13;
    return 0;
}

struct CloseCase {
    std::string name;
    std::function<void(engine::SdlDisplay&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowClose : public testing::TestWithParam<CloseCase> {};

TEST_P(WindowClose, EndsTheRunWithCodeZeroAndSavesThePlayersChanges) {
    testsupport::ScopedTempDir temp("window-close");
    EXPECT_EQ(CloseAndCheck(temp.Path() / "player", GetParam().close), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowClose,
                         testing::Values(CloseCase{"QuitEvent", PushQuit},
                                         CloseCase{"WindowCloseEvent", PushWindowClose},
                                         CloseCase{"Sigterm", Terminate}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

// `xdotool windowclose` or a window manager's kill: the X window is destroyed under the game.
// Run in a child process in a private Xvfb, as an X error would end the process itself.
TEST(WindowClose, DestroyedFromOutsideEndsTheRunWithCodeZeroAndSavesThePlayersChanges) {
    test_support::ScopedXServer server;
    if (!server.Available()) GTEST_SKIP() << "no Xvfb to open a real window in";
    testsupport::ScopedTempDir temp("window-destroyed");
    EXPECT_EXIT(
        {
            test_support::ScopedXServer::IgnoreLeaksInThisProcess();
            ::setenv("DISPLAY", server.Display().c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "x11", 1);
            test_support::ScopedXServer::ExitWithoutLeakCheck(
                CloseAndCheck(temp.Path() / "player", [&](engine::SdlDisplay& display) {
                    server.DestroyWindowFromOutside(*display.Window());
                }));
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
