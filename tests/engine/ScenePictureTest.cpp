// One picture of a small game screen, drawn by the software renderer in a dummy-driver
// window and compared with tests/data/engine/scene_picture.png. After a deliberate change to
// how things draw, run with UPDATE_GOLDEN_PICTURES=1 to write the new picture, and look at it
// before committing it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/SdlDisplay.h"
#include "engine/platform/Stage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GoldenPicture.h"
#include "support/ManualFrameLoop.h"

using engine::Color;
using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;

namespace {

const std::filesystem::path kGolden =
    std::filesystem::path(GAME_TESTS_DIR) / "data" / "engine" / "scene_picture.png";

// A rounded square with a lighter top edge: a block face or a board cell, 64 px.
void PaintTile(engine::Surface& s, int left, int size, Rgba8 base, Rgba8 light) {
    const float radius = size * 0.18f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, size - radius);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, size - radius);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d > radius) continue;
            const bool top = y < size / 5;
            s.SetPixel(left + x, y, top ? light : base);
        }
}

// The atlas, made from pixels in memory: two tiles and a nine-slice button.
std::shared_ptr<engine::SpriteAtlas> MakeAtlas(engine::IRenderer& renderer) {
    engine::Surface pixels = engine::Surface::Create(192, 64);
    PaintTile(pixels, 0, 64, {58, 70, 110, 255}, {70, 84, 130, 255});
    PaintTile(pixels, 64, 64, {230, 80, 70, 255}, {255, 150, 130, 255});
    PaintTile(pixels, 128, 64, {255, 255, 255, 255}, {255, 255, 255, 255});
    return std::make_shared<engine::SpriteAtlas>(
        "Picture", renderer.CreateTexture(pixels),
        std::vector<engine::AtlasFrame>{{"cell", {0, 0, 64, 64}, {}},
                                        {"face", {64, 0, 64, 64}, {}},
                                        {"button", {128, 0, 64, 64}, {16, 16, 16, 16}}});
}

GameObject& Place(GameObject& parent, const char* name, Vector2 size, Vector2 position) {
    GameObject& object = parent.CreateChild(name);
    object.Transform().SetSizeDelta(size);
    object.Transform().SetAnchoredPosition(position);
    return object;
}

void BuildScreen(engine::Scene& scene, const engine::SpriteAtlas& atlas) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    GameObject& background = canvas.CreateChild("Background");
    background.Transform().Stretch();
    background.AddComponent<engine::Image>().SetColor(Color::FromRgba8(24, 30, 56));

    // A 3 x 3 corner of the board at the game's pitch of 117, one piece standing on it.
    GameObject& board = Place(canvas, "Board", {351, 351}, {0, 300});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            GameObject& cell =
                Place(board, "Cell", {113, 113}, {(x - 1) * 117.0f, (1 - y) * 117.0f});
            cell.AddComponent<engine::Image>().SetSprite(atlas.GetSprite("cell"));
        }
    GameObject& piece = Place(board, "Piece", {113, 113}, {-117, 117});
    piece.AddComponent<engine::Image>().SetSprite(atlas.GetSprite("face"));
    // A ghost: the same face at the preview's alpha.
    GameObject& ghost = Place(board, "Ghost", {113, 113}, {0, 0});
    ghost.AddComponent<engine::Image>().SetSprite(atlas.GetSprite("face"));
    ghost.AddComponent<engine::CanvasGroup>().SetAlpha(0.6f);

    // A group resting in its slot: two faces at 0.45, turned a little.
    GameObject& slot = Place(canvas, "Slot", {300, 300}, {-300, -350});
    slot.Transform().SetLocalScale({0.45f, 0.45f, 1});
    slot.Transform().SetLocalRotation(15);
    for (int i = 0; i < 2; ++i)
        Place(slot, "Face", {113, 113}, {(i - 0.5f) * 117, 0})
            .AddComponent<engine::Image>()
            .SetSprite(atlas.GetSprite("face"));

    // A button: a sliced white panel tinted green with an outlined label.
    GameObject& button = Place(canvas, "Button", {420, 140}, {200, -350});
    engine::Image& panel = button.AddComponent<engine::Image>();
    panel.SetSprite(atlas.GetSprite("button"));
    panel.SetType(engine::Image::Type::Sliced);
    panel.SetColor(Color::FromRgba8(70, 190, 110));
    GameObject& label = button.CreateChild("Label");
    label.Transform().Stretch();
    engine::Text& play = label.AddComponent<engine::Text>();
    play.SetText("Play ▶");
    play.SetFontSize(64);
    play.SetFontStyle(engine::FontStyle::Bold);
    play.SetAlignment(engine::TextAnchor::MiddleCenter);
    play.SetEffect(engine::Text::Effect::Outline, Color::FromRgba8(20, 80, 40), {4, 4});

    // The revival countdown's ring, 70 percent left.
    GameObject& ring = Place(canvas, "Ring", {220, 220}, {-300, -700});
    engine::Image& fill = ring.AddComponent<engine::Image>();
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillOrigin(engine::FillOrigin::Top);
    fill.SetFillAmount(0.7f);
    fill.SetColor(Color::FromRgba8(250, 200, 60));

    GameObject& score = Place(canvas, "Score", {900, 160}, {0, 720});
    engine::Text& text = score.AddComponent<engine::Text>();
    text.SetText("Score 1 280 — très bien");
    text.SetFontSize(72);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetEffect(engine::Text::Effect::Shadow, Color(0, 0, 0, 0.6f), {4, -4});
}

}  // namespace

TEST(ScenePicture, SoftwareRendererDrawsTheSmallScreenAsStored) {
    engine::DisplayOptions options;
    options.size = {360, 640};  // a third of the reference canvas
    options.softwareRenderer = true;
    engine::SdlDisplay display(options);
    test_support::ManualFrameLoop frames;
    engine::Stage stage(display, frames.loop);
    const auto atlas = MakeAtlas(display.Renderer());
    BuildScreen(stage.GetScene(), *atlas);
    stage.Frame();

    auto picture = display.Renderer().ReadPixels();
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->Width(), 360);
    ASSERT_EQ(picture->Height(), 640);
    test_support::ExpectMatchesGolden(*picture, kGolden, "scene_picture_actual.png");
}

// A full-screen picture drawn smaller than its texture is what crashed SDL's software renderer;
// the game draws one behind every screen.
TEST(ScenePicture, SoftwareRendererDrawsALargeDownscaledPicture) {
    engine::DisplayOptions options;
    options.size = {540, 960};
    options.softwareRenderer = true;
    engine::SdlDisplay display(options);
    test_support::ManualFrameLoop frames;
    engine::Stage stage(display, frames.loop);
    engine::Surface pixels = engine::Surface::Create(1080, 1920);
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x)
            pixels.SetPixel(x, y, y < 960 ? Rgba8{200, 40, 40, 255} : Rgba8{40, 40, 200, 255});
    const auto texture = display.Renderer().CreateTexture(pixels);
    GameObject& canvas = stage.GetScene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    GameObject& background = canvas.CreateChild("Background");
    background.Transform().Stretch();
    background.AddComponent<engine::Image>().SetSprite(
        engine::Sprite::FromTexture("background", texture));
    stage.Frame();

    auto picture = display.Renderer().ReadPixels();
    ASSERT_TRUE(picture.has_value());
    // The top half red, the bottom half blue, as the texture has them.
    EXPECT_EQ(picture->Pixel(270, 200).r, 200);
    EXPECT_EQ(picture->Pixel(270, 760).b, 200);
}
