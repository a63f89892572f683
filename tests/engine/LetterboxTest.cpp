#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Letterbox.h"
#include "engine/scene/Scene.h"
#include "support/ManualFrameLoop.h"

using engine::Letterbox;
using engine::Rect;
using engine::Vector2;

namespace {

struct PlaceCase {
    std::string name;
    Vector2 screen;
    float fitScale;
    Rect fit;
    float coverScale;
    Rect cover;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class LetterboxPlacement : public testing::TestWithParam<PlaceCase> {};

// A 100 x 200 reference in windows of other shapes: Fit leaves bars, Cover leaves none and
// cuts the overhang evenly.
TEST_P(LetterboxPlacement, FitLeavesBarsAndCoverCutsTheOverhang) {
    const PlaceCase& c = GetParam();
    const Letterbox fit = Letterbox::Fit(c.screen, {100, 200});
    EXPECT_FLOAT_EQ(fit.scale, c.fitScale);
    EXPECT_EQ(fit.viewport, c.fit);
    const Letterbox cover = Letterbox::Cover(c.screen, {100, 200});
    EXPECT_FLOAT_EQ(cover.scale, c.coverScale);
    EXPECT_EQ(cover.viewport, c.cover);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LetterboxPlacement,
    testing::Values(PlaceCase{"Same", {50, 100}, 0.5f, {0, 0, 50, 100}, 0.5f, {0, 0, 50, 100}},
                    PlaceCase{"Wider", {400, 200}, 1, {150, 0, 100, 200}, 4, {0, -300, 400, 800}},
                    PlaceCase{"Taller", {100, 400}, 1, {0, 100, 100, 200}, 2, {-50, 0, 200, 400}},
                    PlaceCase{"Minimised", {0, 0}, 1, {0, 0, 100, 200}, 1, {0, 0, 100, 200}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

// A backdrop's Cover scaler before the game's canvas must not become the mapping of pointer
// positions: the game's canvas is the one the player aims at.
TEST(SceneLetterbox, IsTheFirstFitScalersNotABackdropsCover) {
    test_support::ManualFrameLoop frames;
    engine::Scene scene(frames.loop);
    scene.SetScreenSize({400, 200});
    engine::GameObject& backdrop = scene.CreateObject("Backdrop");
    backdrop.AddComponent<engine::Canvas>();
    backdrop.AddComponent<engine::CanvasScaler>().SetScaleMode(
        engine::CanvasScaler::ScaleMode::Cover);
    engine::GameObject& game = scene.CreateObject("Game");
    game.AddComponent<engine::Canvas>();
    game.AddComponent<engine::CanvasScaler>().SetReferenceResolution({100, 200});

    const Letterbox found = engine::FindSceneLetterbox(scene);
    EXPECT_FLOAT_EQ(found.scale, 1);
    EXPECT_EQ(found.viewport, (Rect{150, 0, 100, 200}));
    // The backdrop's canvas itself covers the window.
    EXPECT_GE(backdrop.Transform().GetWorldBounds().width, 400);
    EXPECT_GE(backdrop.Transform().GetWorldBounds().height, 200);
}

}  // namespace
