// Drawing only what changed: which parts of the window a frame draws again, and that the
// window then shows exactly what drawing all of it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/SdlDisplay.h"
#include "engine/render/DrawDamage.h"
#include "support/RenderSamples.h"

using engine::Color;
using engine::DamagedAreas;
using engine::DrawnStep;
using engine::RenderQueue;
using engine::Vector2;

namespace {

using Box = std::array<int, 4>;  // x, y, w, h

// The rectangles in a fixed order, as comparable values.
std::vector<Box> Boxes(const std::vector<SDL_Rect>& rects) {
    // Arrays compare element by element, so the boxes sort by x, then y, then w, then h; every
    // expected list of boxes must be written in that order.
    std::vector<Box> boxes;
    for (const SDL_Rect& r : rects)
        boxes.push_back({r.x, r.y, r.w, r.h});
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

TEST(DamagedAreas, JoinsWhatOverlapsKeepsApartWhatDoesNotAndStaysWithinItsCount) {
    DamagedAreas areas(3);
    areas.Add({0, 0, 10, 10});
    areas.Add({100, 100, 10, 10});
    // The first box covers 0 to 10 on both axes and this one 5 to 15, so their union is {0, 0, 15,
    // 15}.
    areas.Add({5, 5, 10, 10});  // overlaps the first
    EXPECT_EQ(Boxes(areas.Rects()), (std::vector<Box>{{0, 0, 15, 15}, {100, 100, 10, 10}}));
    areas.Add({0, 0, 0, 5});  // empty: nothing
    // This takes the third and last place, so the next box that touches nothing has to be joined
    // to an existing area.
    areas.Add({200, 0, 10, 10});
    areas.Add({104, 120, 6, 6});  // a fourth: joined with its nearest, the cheapest join
    // Joining with {100, 100, 10, 10} gives x 100 to 110 and y 100 to 126, hence {100, 100, 10,
    // 26}: 160 pixels more, far fewer than a join with either other area would add.
    EXPECT_EQ(Boxes(areas.Rects()),
              (std::vector<Box>{{0, 0, 15, 15}, {100, 100, 10, 26}, {200, 0, 10, 10}}));
    EXPECT_EQ(areas.PixelCount(), 15 * 15 + 10 * 26 + 10 * 10);
}

TEST(DamagedAreas, GrowsOverTrianglesItCutsButNotOverCopies) {
    DamagedAreas areas;
    areas.Add({10, 10, 10, 10});
    const std::vector<DrawnStep> steps{
        {1, {15, 15, 20, 4}, true}, {2, {0, 12, 12, 3}, false}, {3, {50, 50, 5, 5}, false}};
    // The area spans 10 to 20 on both axes. Step 2 (flag false) crosses its left side, so the area
    // grows to x 0 to 20. Step 1 (flag true) sticks out to x 35 but does not widen it, and step 3
    // does not touch it.
    areas.GrowOverInexactCuts(steps);
    EXPECT_EQ(Boxes(areas.Rects()), (std::vector<Box>{{0, 10, 20, 10}}));
}

TEST(ChangedAreas, AreWhereDifferingStepsWereAndAre) {
    // A step matches only when both its number and its bounds agree: bMoved keeps b's number 2 but
    // lies 50 lower or higher, so it counts as a difference.
    const DrawnStep a{1, {0, 0, 10, 10}}, b{2, {20, 0, 10, 10}}, c{3, {40, 0, 10, 10}};
    const DrawnStep bMoved{2, {20, 50, 10, 10}}, inserted{9, {0, 80, 5, 5}};
    const std::vector<DrawnStep> frame{a, b, c};
    EXPECT_TRUE(engine::ChangedAreas(frame, frame).Empty());
    // A moved step damages two places, the one it left, which must be repainted with what lies
    // beneath, and the one it now takes.
    EXPECT_EQ(Boxes(engine::ChangedAreas(frame, std::vector{a, bMoved, c}).Rects()),
              (std::vector<Box>{{20, 0, 10, 10}, {20, 50, 10, 10}}));
    // One step more in the middle: the steps after it match again.
    EXPECT_EQ(Boxes(engine::ChangedAreas(frame, std::vector{a, inserted, b, c}).Rects()),
              (std::vector<Box>{{0, 80, 5, 5}}));
    // The reverse case: a step that went away damages just the place where it was.
    EXPECT_EQ(Boxes(engine::ChangedAreas(std::vector{a, inserted, b, c}, frame).Rects()),
              (std::vector<Box>{{0, 80, 5, 5}}));
    // Same look, other texture: changed.
    EXPECT_FALSE(engine::ChangedAreas(frame, std::vector{a, DrawnStep{7, b.bounds}, c}).Empty());
}

// --- in the software renderer

using test_support::QuadCorners;

// A frame of the kinds of steps the game draws; `change` alters one thing about it.
struct Scene {
    // The defaults are the "before" frame; each case alters a fresh copy of them, so the cases do
    // not influence one another.
    float spriteX = 10;
    Color tint = Color::White();
    bool rotated = true;
    bool extra = false;
    float clipWidth = 30;
    // The sprite picture is 16 by 16, so 19 forces resampling, while the sprite at spriteX is
    // drawn at its own size.
    float scaledSize = 19;
};

struct ChangeCase {
    std::string name;
    std::function<void(Scene&)> change;
    bool whole;  // the change covers most of the window
};

class DrawOnlyChanges : public ::testing::TestWithParam<ChangeCase> {
  protected:
    DrawOnlyChanges()
        : display(Options()), renderer(static_cast<engine::SdlRenderer&>(display.Renderer())) {
        sprite = renderer.CreateTexture(test_support::GradientPicture(16, 16, 100, 150));
        backdrop = renderer.CreateTexture(test_support::GradientPicture(40, 30, 255, 150));
    }

    static engine::DisplayOptions Options() {
        engine::DisplayOptions options;
        options.size = {120, 90};
        options.softwareRenderer = true;
        return options;
    }

    // Quads are added in drawing order, and the optional ones sit before the last quad, so
    // switching one on or off shifts a step that itself stays the same.
    RenderQueue Build(const Scene& s) const {
        RenderQueue q;
        q.AddQuad(backdrop, QuadCorners(0, 0, 120, 90), {0, 0}, {1, 1}, Color::White(),
                  std::nullopt);
        q.AddQuad(sprite, QuadCorners(s.spriteX, 10, 16, 16), {0, 0}, {1, 1}, s.tint, std::nullopt);
        q.AddQuad(sprite, QuadCorners(40, 8, s.scaledSize, s.scaledSize), {0, 0}, {1, 1},
                  Color(1, 1, 1, 0.8f), std::nullopt);
        if (s.rotated)
            q.AddQuad(sprite, {Vector2{80, 10}, Vector2{72, 22}, Vector2{84, 30}, Vector2{92, 18}},
                      {0, 0}, {1, 1}, Color::White(), std::nullopt);
        if (s.extra)
            q.AddQuad(nullptr, QuadCorners(5, 60, 30, 12), {}, {}, Color(0, 1, 0, 0.5f),
                      std::nullopt);
        // Only the clip changes in the narrowing case: of the 40 pixel wide quad 30 columns show
        // by default and 12 afterwards, while its corners stay put.
        q.AddQuad(sprite, QuadCorners(60, 50, 40, 30), {0, 0}, {1, 1}, Color::White(),
                  engine::Rect(60, 50, s.clipWidth, 30), engine::BlendMode::Additive);
        return q;
    }

    // Reads the window back after presenting, so what is compared includes whatever earlier frames
    // left in the parts this frame did not draw.
    engine::Surface Draw(const Scene& s) {
        const RenderQueue queue = Build(s);
        renderer.Render(queue, Color(0.1f, 0.1f, 0.2f, 1));
        renderer.Present();
        auto pixels = renderer.ReadPixels();
        EXPECT_TRUE(pixels.has_value());
        return std::move(*pixels);
    }

    // The order of these members matters: renderer refers to an object reached through display, so
    // display must be built first, and the textures, declared last, are released before the
    // display goes.
    engine::SdlDisplay display;
    engine::SdlRenderer& renderer;
    std::shared_ptr<engine::Texture> sprite, backdrop;
};

TEST_P(DrawOnlyChanges, TheWindowShowsWhatDrawingAllOfItShows) {
    ASSERT_TRUE(renderer.DrawsOnlyChanges());
    const Scene before;
    Scene after;
    GetParam().change(after);
    // The first frame fills the window, the second lets scaled copies be kept, and the third is
    // the first one expected to draw nothing at all.
    Draw(before);
    Draw(before);  // kept copies made
    Draw(before);
    EXPECT_TRUE(renderer.LastDrawnAreas().empty()) << "nothing changed, nothing drawn";

    // Drawn over the "before" picture still in the window, so a damaged area computed too small
    // leaves stale pixels for the comparison below to find.
    const auto changed = Draw(after);
    std::int64_t drawn = 0;
    for (const SDL_Rect& r : renderer.LastDrawnAreas())
        drawn += static_cast<std::int64_t>(r.w) * r.h;
    if (!GetParam().whole) {
        // A quarter of the window is 2,700 of its 10,800 pixels; drawing everything again would
        // give the right picture but fail here.
        EXPECT_LT(drawn, 120 * 90 / 4) << "only around the change";
    }

    // Forgetting what the window holds forces a full draw of the same scene, which serves as the
    // reference picture and must report a single area.
    renderer.InvalidateWindow();
    const auto whole = Draw(after);
    EXPECT_EQ(renderer.LastDrawnAreas().size(), 1u);
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            ASSERT_EQ(changed.Pixel(x, y), whole.Pixel(x, y)) << "at " << x << ", " << y;
}

// The names become test names, so they must be unique and free of spaces. The far-off case uses
// 3.0e9, past the largest 32-bit int (2,147,483,647), so bounds kept in SDL_Rect cannot hold it
// unclamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOnlyChanges,
    ::testing::Values(ChangeCase{"SpriteMoved", [](Scene& s) { s.spriteX = 13.5f; }, false},
                      ChangeCase{"SpriteTinted",
                                 [](Scene& s) { s.tint = Color(1, 0.5f, 0.5f, 0.6f); }, false},
                      ChangeCase{"RotatedQuadGone", [](Scene& s) { s.rotated = false; }, false},
                      ChangeCase{"QuadAddedInTheMiddle", [](Scene& s) { s.extra = true; }, false},
                      ChangeCase{"ClipNarrowed", [](Scene& s) { s.clipWidth = 12; }, false},
                      ChangeCase{"ScaledSpriteGrown", [](Scene& s) { s.scaledSize = 23; }, false},
                      ChangeCase{"SpriteThrownFarOff", [](Scene& s) { s.spriteX = 3.0e9f; }, true},
                      ChangeCase{"EverythingMoved",
                                 [](Scene& s) {
                                     // Four steps differ at once here; with whole set to true the
                                     // pixel limit is not checked, just the picture.
                                     s.spriteX = 60;
                                     s.scaledSize = 40;
                                     s.extra = true;
                                     s.clipWidth = 5;
                                 },
                                 true}),
    [](const auto& info) { return info.param.name; });

TEST(DrawOnlyChangesAccelerated, AnAcceleratedRendererDrawsEveryFrameWhole) {
    // The dummy video driver has only the software renderer; the flag follows what was made.
    engine::DisplayOptions options;
    options.size = {40, 30};
    options.softwareRenderer = false;
    engine::SdlDisplay display(options);
    auto& renderer = static_cast<engine::SdlRenderer&>(display.Renderer());
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer.Native(), &info), 0);
    // Compares with the flag SDL reports instead of expecting a fixed answer, so the test holds on
    // machines with and without an accelerated renderer.
    EXPECT_EQ(renderer.DrawsOnlyChanges(), (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

}  // namespace
