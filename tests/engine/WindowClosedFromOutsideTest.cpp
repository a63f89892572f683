// A window destroyed by someone else (`xdotool windowclose`, a window manager's kill) must end
// the game like a close button does, not kill the process from inside Xlib. Each case runs in
// a child process against a private Xvfb: the exit code says whether the process lived.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/SdlDisplay.h"
#include "engine/platform/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/ManualFrameLoop.h"
#include "support/ScopedXServer.h"

namespace {

// 0 when the loop ended by a quit request within a few frames and the display went without
// an error; the process would not get here if an X error ended it.
int RunUntilClosedFromOutside(const test_support::ScopedXServer& server, bool software) {
    test_support::ScopedXServer::IgnoreLeaksInThisProcess();
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    bool ended = false;
    {
        engine::DisplayOptions options;
        options.size = {120, 200};
        options.softwareRenderer = software;
        engine::SdlDisplay display(options);
        test_support::ManualFrameLoop frames;
        engine::Stage stage(display, frames.loop);
        engine::GameObject& canvas = stage.GetScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        canvas.CreateChild("Face").AddComponent<engine::Image>();
        if (!stage.Frame()) return 2;
        if (!server.DestroyWindowFromOutside(*display.Window())) return 3;
        // The frame after the destruction draws into the lost window; the next one hears of
        // it and asks to quit.
        for (int i = 0; i < 3 && stage.Frame(); ++i) {
        }
        ended = stage.QuitRequested();
    }
    return ended ? 0 : 4;
}

class WindowClosedFromOutside : public testing::TestWithParam<bool> {};

TEST_P(WindowClosedFromOutside, EndsTheLoopAndTheProcessLives) {
    test_support::ScopedXServer server;
    if (!server.Available()) GTEST_SKIP() << "no Xvfb to open a real window in";
    EXPECT_EXIT(test_support::ScopedXServer::ExitWithoutLeakCheck(
                    RunUntilClosedFromOutside(server, GetParam())),
                testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowClosedFromOutside, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Software" : "Accelerated";
                         });

}  // namespace
