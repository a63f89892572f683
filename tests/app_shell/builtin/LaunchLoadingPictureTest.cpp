// The launch loading screen drawn by the software renderer from the generated pictures, compared
// with tests/data/app_shell/launch_loading.png. After a deliberate change to the screen, run with
// UPDATE_GOLDEN_PICTURES=1 to write the new picture, and look at it before committing it.
#include "app_shell/builtin/BuiltinDataComponent.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/platform/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "framework/resource/ResourceManager.h"
#include "support/GoldenPicture.h"
#include "support/ManualFrameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using Velmora::scripts::FrameworkComponents::BuiltinDataComponent;
using Velmora::scripts::FrameworkComponents::UILaunchLoading;

const std::filesystem::path kGolden =
    std::filesystem::path(GAME_TESTS_DIR) / "data" / "app_shell" / "launch_loading.png";

// Runs the real path from resource manager to pixels in a single frame, so everything that changes
// over time must be settled before that frame is drawn.
TEST(LaunchLoadingPicture, TheScreenLooksAsStoredAtHalfTheReferenceSize) {
    engine::DisplayOptions options;
    options.size = {540, 960};
    options.softwareRenderer = true;
    // Declared first and so destroyed last, because the stage and the resource manager below use
    // this display and its renderer.
    engine::SdlDisplay display(options);
    test_support::ManualFrameLoop frames;
    engine::Stage stage(display, frames.loop);
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources(
        queue, {std::filesystem::path(GAME_GENERATED_DATA_DIR), {}, {}}, &display.Renderer(),
        nullptr);

    engine::GameObject& canvas = stage.GetScene().CreateObject("LaunchCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    BuiltinDataComponent builtin(canvas);
    // The same builder as in the scripted tests, here given a loader that goes through the
    // resource manager.
    builtin.LoadingUITemplate = std::make_shared<const GameFramework::ViewTemplate>(
        "Assets/Velmora/Builtin/UILaunchLoading.prefab",
        UILaunchLoading::Builder(Velmora::scripts::Asset::LoadThrough(resources)));
    UILaunchLoading& view = *builtin.GetLoadingUI();
    view.SetStatusText("Loading...");
    view.SetProgress(0.62f);
    // Without the snap the single frame would catch the bar partway through its glide to 0.62.
    view.SnapProgress();
    // Picture loads are answered from this queue, so it has to run before the frame or the screen
    // would be drawn without them.
    queue.RunPending();
    stage.Frame();

    auto picture = display.Renderer().ReadPixels();
    ASSERT_TRUE(picture.has_value());
    test_support::ExpectMatchesGolden(*picture, kGolden, "launch_loading_actual.png");
}

}  // namespace
