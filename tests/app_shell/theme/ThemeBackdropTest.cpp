/*
 * Renders real frames in a window wider than the game's canvas and reads single pixels to see what
 * fills the bars at the sides. CreateThemeBackdrop asks for the loading picture through a scripted
 * loader, so the test decides when that load is answered, before or after the theme's sprite is
 * set. The order matters: the theme's picture must win in both cases.
 */
#include "app_shell/theme/ThemeBackdrop.h"

#include "app_shell/ScriptedAssetLoader.h"
#include "app_shell/builtin/UILaunchLoading.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/platform/Stage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/ManualFrameLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Velmora::scripts::FrameworkComponents::CreateThemeBackdrop;
using Velmora::scripts::FrameworkComponents::UILaunchLoading;

// A window wider than the game's 9:16 canvas, drawn by the software renderer: the canvas in
// the middle, bars left and right.
struct WideWindow {
    // At 400 by 200 a 9:16 canvas is 112.5 wide and covers about x 144 to 256. So x 10 and 390 lie
    // in the bars, and x 200 lies on the canvas.
    WideWindow() {
        engine::DisplayOptions options;
        options.size = {400, 200};
        options.softwareRenderer = true;
        display = std::make_unique<engine::SdlDisplay>(options);
        // The stage is built on the display and the frame loop. It is declared after both, so it
        // is destroyed before them.
        stage = std::make_unique<engine::Stage>(*display, frames.loop);
    }
    // Runs a whole stage frame before reading, so each call shows the scene as it is now,
    // including any sprite set since the last one.
    engine::Rgba8 Draw(int x, int y) {
        stage->Frame();
        return display->Renderer().ReadPixels()->Pixel(x, y);
    }
    // One colour throughout, so scaling or cropping the picture cannot change the pixel that is
    // read.
    std::shared_ptr<engine::Texture> Solid(engine::Rgba8 color) {
        const std::vector<engine::Rgba8> pixels(9 * 16, color);
        return display->Renderer().CreateTexture(engine::Surface::FromPixels(9, 16, pixels));
    }

    test_support::ManualFrameLoop frames;
    std::unique_ptr<engine::SdlDisplay> display;
    std::unique_ptr<engine::Stage> stage;
};

TEST(ThemeBackdrop, FillsTheBarsWithTheLoadingBackdropThenTheThemesPicture) {
    WideWindow window;
    app_shell_test::ScriptedAssetLoader loader;
    engine::Image& picture = CreateThemeBackdrop(window.stage->GetScene(), loader.Function());
    engine::GameObject& game = window.stage->GetScene().CreateObject("UI Root");
    game.AddComponent<engine::Canvas>();
    game.AddComponent<engine::CanvasScaler>();
    // A red face stretched over the whole canvas marks where the game is drawn and would hide a
    // backdrop sorted behind it.
    auto& face = game.CreateChild("Face");
    face.Transform().Stretch();
    face.AddComponent<engine::Image>().SetColor(engine::Color(1, 0, 0, 1));

    const engine::Rgba8 red{255, 0, 0, 255};
    const engine::Color backdrop = UILaunchLoading::kBackdropColor;
    // Converted with the engine's own rounding, so the comparison can be exact. Alpha is 255
    // whatever the constant holds.
    const engine::Rgba8 backdropPixel{engine::Color::ToByte(backdrop.r),
                                      engine::Color::ToByte(backdrop.g),
                                      engine::Color::ToByte(backdrop.b), 255};
    // Before any picture arrives: the backdrop colour, never black or a bare white image.
    EXPECT_EQ(window.Draw(10, 100), backdropPixel);
    EXPECT_EQ(window.Draw(200, 100), red) << "the game's canvas stays on top";

    ASSERT_EQ(loader.requests.size(), 1u);
    EXPECT_EQ(loader.requests[0].assetName, UILaunchLoading::kBackgroundAsset);
    const engine::Rgba8 green{0, 255, 0, 255};
    // Answers the first request by its index. The sprite appears in the next Draw, and both bars
    // are checked because one picture has to span the full window.
    loader.Succeed(0, GameFramework::Asset(window.Solid(green)));
    EXPECT_EQ(window.Draw(10, 100), green);
    EXPECT_EQ(window.Draw(390, 100), green);

    // The theme's background replaces it, as ThemeComponent puts it on the returned image.
    const engine::Rgba8 blue{0, 0, 255, 255};
    picture.SetSprite(engine::Sprite::FromTexture("theme", window.Solid(blue)));
    EXPECT_EQ(window.Draw(10, 100), blue);

    // The bars take no pointer: a press there reaches nothing, as before.
    EXPECT_EQ(window.stage->Events().ObjectUnder({10, 100}), nullptr);
}

TEST(ThemeBackdrop, TheLoadingPictureArrivingLateDoesNotReplaceTheThemes) {
    WideWindow window;
    app_shell_test::ScriptedAssetLoader loader;
    engine::Image& picture = CreateThemeBackdrop(window.stage->GetScene(), loader.Function());
    // Set while the loading picture's request is still open, which is the case when the theme
    // loads faster.
    picture.SetSprite(engine::Sprite::FromTexture("theme", window.Solid({0, 0, 255, 255})));
    // Enabled by hand, so the blue pixel does not depend on the state in which the image was
    // handed out.
    picture.SetEnabled(true);
    // The late answer must be dropped: green here would mean that it had overwritten the theme's
    // sprite.
    loader.Succeed(0, GameFramework::Asset(window.Solid({0, 255, 0, 255})));
    EXPECT_EQ(window.Draw(10, 100), (engine::Rgba8{0, 0, 255, 255}));
}

}  // namespace
