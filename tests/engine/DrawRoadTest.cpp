// How the renderer finds quads it may copy instead of rasterising, what a full-window
// opaque quad hides, and that the copy road draws what the geometry road draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SdlDisplay.h"
#include "engine/render/AxisQuad.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/WindowCover.h"

using engine::Color;
using engine::RenderQueue;
using engine::Vector2;

namespace {

// Two triangles, 0-1-2 and 0-2-3, which share the diagonal from corner 0 to corner 2.
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

// Corners bottom-left, top-left, top-right, bottom-right of a 10 x 20 rectangle at (5, 7).
std::array<engine::Vertex, 4> Corners(Color color = Color::White()) {
    // Positions grow upwards while v grows downwards: the bottom corners at y 7 have v 1 and the
    // top ones at y 27 have v 0.
    return {engine::Vertex{{5, 7}, color, {0, 1}}, engine::Vertex{{5, 27}, color, {0, 0}},
            engine::Vertex{{15, 27}, color, {1, 0}}, engine::Vertex{{15, 7}, color, {1, 1}}};
}

struct QuadCase {
    std::string name;
    std::array<engine::Vertex, 4> corners;
    std::array<int, 6> indices;
    bool matches;
};

class AxisQuadMatch : public ::testing::TestWithParam<QuadCase> {};

TEST_P(AxisQuadMatch, FindsOnlyUnrotatedOneColourQuads) {
    const QuadCase& c = GetParam();
    // The span has a fixed length of six, so exactly one quad's indices are handed over.
    const auto quad = engine::MatchAxisQuad(c.corners, std::span<const int, 6>(c.indices));
    EXPECT_EQ(quad.has_value(), c.matches);
}

std::vector<QuadCase> QuadCases() {
    std::vector<QuadCase> cases;
    cases.push_back({"Plain", Corners(), kQuad, true});
    // Triangles 1-2-3 and 1-3-0 share the other diagonal, 1 to 3, and still cover the whole
    // rectangle.
    cases.push_back({"OtherDiagonal", Corners(), {1, 2, 3, 1, 3, 0}, true});
    // These triangles share the top side 1-2 instead of a diagonal, so they overlap and leave a
    // wedge at the bottom uncovered: copying a full rectangle would draw too much.
    cases.push_back({"TwoTrianglesNotSharingADiagonal", Corners(), {0, 1, 2, 1, 2, 3}, false});
    auto skewed = Corners();
    // Moves the top left corner from x 5 to x 6, so the left side is no longer upright.
    skewed[1].position.x = 6;
    cases.push_back({"Skewed", skewed, kQuad, false});
    auto tinted = Corners();
    // One differing corner is enough to refuse the quad, since a copy can carry a single tint but
    // no gradient.
    tinted[2].color = Color(1, 0, 0, 1);
    cases.push_back({"ColourPerCorner", tinted, kQuad, false});
    auto turnedTexture = Corners();
    // With opposite corners swapped, u changes along the upright left side (1 at the bottom, 0 at
    // the top). That is a turn, which no mirroring of left and right or top and bottom can
    // express.
    std::swap(turnedTexture[0].uv, turnedTexture[2].uv);
    cases.push_back({"TextureTurned", turnedTexture, kQuad, false});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, AxisQuadMatch, ::testing::ValuesIn(QuadCases()),
                         [](const auto& info) { return info.param.name; });

TEST(AxisQuadMatch, GivesTheRectangleAndTheTextureEdgesMirroredOrNot) {
    auto corners = Corners(Color(1, 1, 1, 0.5f));
    const auto plain = engine::MatchAxisQuad(corners, std::span<const int, 6>(kQuad));
    ASSERT_TRUE(plain);
    // The rectangle is origin and size, not two corners: x 5 to 15 and y 7 to 27 give 10 by 20.
    EXPECT_EQ(plain->rect, engine::Rect(5, 7, 10, 20));
    EXPECT_EQ(plain->color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ((std::array{plain->uLeft, plain->uRight, plain->vTop, plain->vBottom}),
              (std::array{0.0f, 1.0f, 0.0f, 1.0f}));
    // Mirrored left to right: u falls along x.
    for (auto& v : corners)
        v.uv.x = 1 - v.uv.x;
    // Every u became 1 - u, so the left edge now reads 1 and the right edge 0; the match keeps the
    // mirroring in the order of the two values.
    const auto mirrored = engine::MatchAxisQuad(corners, std::span<const int, 6>(kQuad));
    ASSERT_TRUE(mirrored);
    EXPECT_GT(mirrored->uLeft, mirrored->uRight);
}

engine::Surface Filled(int w, int h, engine::Rgba8 colour) {
    return engine::Surface::FromPixels(w, h, std::vector<engine::Rgba8>(w * h, colour));
}

void AddWindowQuad(RenderQueue& queue, std::shared_ptr<engine::Texture> texture, Vector2 size,
                   Color color = Color::White(), std::optional<engine::Rect> clip = std::nullopt,
                   engine::BlendMode blend = engine::BlendMode::Alpha) {
    // The corners follow the same order as in Corners: bottom left, top left, top right, bottom
    // right; size doubles as the top right corner because the quad starts at the origin.
    queue.AddQuad(std::move(texture), {Vector2{0, 0}, Vector2{0, size.y}, size, Vector2{size.x, 0}},
                  {0, 0}, {1, 1}, color, clip, blend);
}

TEST(WindowCover, AnOpaqueUntintedFullWindowPictureHidesWhatIsBelowIt) {
    engine::NullRenderer renderer({40, 30});
    const Vector2 size{40, 30};
    const auto opaque = renderer.CreateTexture(Filled(4, 4, {10, 20, 30, 255}));
    auto seeThrough = Filled(4, 4, {10, 20, 30, 255});
    // One texel out of sixteen at alpha 254 is enough for the whole texture to stop counting as
    // opaque.
    seeThrough.SetPixel(3, 3, {10, 20, 30, 254});
    const auto translucent = renderer.CreateTexture(seeThrough);
    EXPECT_TRUE(opaque->Opaque());
    EXPECT_FALSE(translucent->Opaque());

    // Each case adds just the topmost quad, and hides says whether everything queued before it may
    // be skipped.
    struct Case {
        const char* name;
        std::function<void(RenderQueue&)> top;
        bool hides;
    };
    const std::vector<Case> cases{
        {"Opaque", [&](RenderQueue& q) { AddWindowQuad(q, opaque, size); }, true},
        {"PlainOpaqueColour",
         [&](RenderQueue& q) { AddWindowQuad(q, nullptr, size, Color(0.2f, 0.3f, 0.4f, 1)); },
         true},
        {"SeeThroughPixel", [&](RenderQueue& q) { AddWindowQuad(q, translucent, size); }, false},
        {"Tinted", [&](RenderQueue& q) { AddWindowQuad(q, opaque, size, Color(1, 1, 1, 0.99f)); },
         false},
        {"Clipped",
         [&](RenderQueue& q) {
             // The clip ends one column short of the 40 pixel window, so a strip of the lower
             // layers still shows.
             AddWindowQuad(q, opaque, size, Color::White(), engine::Rect(0, 0, 39, 30));
         },
         false},
        {"Additive",
         [&](RenderQueue& q) {
             AddWindowQuad(q, opaque, size, Color::White(), std::nullopt,
                           engine::BlendMode::Additive);
         },
         false},
        {"SmallerThanTheWindow",
         [&](RenderQueue& q) {
             // One row short of the window's 30, which leaves the layers below visible there.
             AddWindowQuad(q, opaque, {40, 29});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderQueue queue;
        // The back layer uses the translucent texture so that it can never be the hiding quad
        // itself.
        AddWindowQuad(queue, translucent, size);  // the back layer, its own item
        queue.AddQuad(nullptr, {Vector2{1, 1}, Vector2{1, 2}, Vector2{2, 2}, Vector2{2, 1}}, {}, {},
                      Color::White(), std::nullopt);
        c.top(queue);
        const engine::QueuePosition first = engine::FirstVisiblePosition(queue, size);
        // The plain colour joins the small plain quad's item, as its second quad.
        const engine::QueuePosition top =
            queue.Items().size() == 2 ? engine::QueuePosition{1, 6} : engine::QueuePosition{2, 0};
        // In the plain colour case the small quad takes indices 0 to 5 of item 1, so the cover
        // starts at 6. A default position means that nothing is hidden and drawing starts at the
        // beginning.
        EXPECT_EQ(first, c.hides ? top : engine::QueuePosition{});
    }
}

// A scene of the kinds of quads the game draws, unscaled so that both roads sample the same
// texels: two full-window layers, sprites tinted, faded, mirrored and added, a rotated one,
// and a clipped one.
void BuildScene(engine::IRenderer& renderer, RenderQueue& queue) {
    const Vector2 size = renderer.OutputSize();
    // The left eight columns are opaque and the right eight have alpha 128, so one sprite tests
    // both plain and blended texels. The largest channel value is 15 * 16 = 240, which fits in a
    // byte.
    auto sprite = engine::Surface::Create(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            sprite.SetPixel(x, y,
                            {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                             200, static_cast<std::uint8_t>(x < 8 ? 255 : 128)});
    const auto texture = renderer.CreateTexture(sprite);
    const auto back = renderer.CreateTexture(Filled(4, 4, {200, 0, 0, 255}));
    const auto front = renderer.CreateTexture(Filled(4, 4, {20, 40, 60, 255}));
    // Both layers are opaque and fill the window, so the second hides the first completely, and
    // any red showing through would give a mistake away.
    AddWindowQuad(queue, back, size);
    AddWindowQuad(queue, front, size);
    auto at = [](float x, float y, float w, float h) {
        return std::array{Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h},
                          Vector2{x + w, y}};
    };
    queue.AddQuad(texture, at(4, 4, 16, 16), {0, 0}, {1, 1}, Color::White(), std::nullopt);
    queue.AddQuad(texture, at(24, 4, 16, 16), {0, 0}, {1, 1}, Color(1, 0.5f, 0.25f, 0.7f),
                  std::nullopt);
    // Swapped texture corners mirror the sprite on both axes, which a copy can still do by
    // flipping.
    queue.AddQuad(texture, at(44, 4, 16, 16), {1, 1}, {0, 0}, Color::White(), std::nullopt);
    queue.AddQuad(texture, at(4, 24, 16, 16), {0, 0}, {1, 1}, Color::White(), std::nullopt,
                  engine::BlendMode::Additive);
    queue.AddQuad(texture, {Vector2{30, 24}, Vector2{24, 34}, Vector2{34, 40}, Vector2{40, 30}},
                  {0, 0}, {1, 1}, Color::White(), std::nullopt);
    queue.AddQuad(texture, at(44, 24, 16, 16), {0, 0}, {1, 1}, Color::White(),
                  engine::Rect(44, 24, 8, 8));
    queue.AddQuad(nullptr, at(4, 44, 16, 8), {}, {}, Color(0, 1, 0, 0.5f), std::nullopt);
}

// Of the nine quads queued the back layer is skipped and the rotated one stays triangles. The
// seven copies are the front layer, five upright sprites and the plain green rectangle.
TEST(DrawRoad, CopiesDrawTheSamePixelsAsTrianglesAndSkipTheHiddenLayer) {
    engine::DisplayOptions options;
    options.size = {64, 64};
    options.softwareRenderer = true;
    engine::SdlDisplay display(options);
    auto& renderer = static_cast<engine::SdlRenderer&>(display.Renderer());
    RenderQueue queue;
    BuildScene(renderer, queue);

    renderer.SetDrawRoad(engine::SdlRenderer::DrawRoad::Geometry);
    renderer.Render(queue, Color(0, 0, 0, 1));
    // The pixels must be read before the next Render, which draws into the same window.
    const auto triangles = renderer.ReadPixels();
    EXPECT_EQ(renderer.CopiedQuads(), 0u);
    renderer.SetDrawRoad(engine::SdlRenderer::DrawRoad::Copy);
    renderer.Render(queue, Color(0, 0, 0, 1));
    const auto copies = renderer.ReadPixels();

    ASSERT_TRUE(triangles && copies);
    // Opaque texels drawn 1:1 come out the same on both roads; a half-transparent texel is
    // the straight blend of texel and backdrop (the triangle filler rounds it a few steps low).
    EXPECT_EQ(copies->Pixel(6, 50), triangles->Pixel(6, 50));
    // Pixel rows count from the top, so (6, 50) lies between y 13 and 14 from the bottom. In the
    // sprite at (4, 4) that is column 2, row 6: red 2 * 16 = 32, green 6 * 16 = 96.
    EXPECT_EQ(copies->Pixel(6, 50), (engine::Rgba8{32, 96, 200, 255}));
    const engine::Rgba8 blended = copies->Pixel(16, 50);
    // Column 12 of the sprite has red 192 and alpha 128, about half, over the front layer's 20:
    // near 106, with 2 allowed for rounding.
    EXPECT_NEAR(blended.r, (192 + 20) / 2, 2);
    EXPECT_NEAR(blended.b, (200 + 60) / 2, 2);
    // The corner lies outside every sprite and shows the front layer's colour.
    EXPECT_EQ(copies->Pixel(0, 0), (engine::Rgba8{20, 40, 60, 255}));
    // The rotated quad stays triangles; the back layer's two are never drawn.
    EXPECT_EQ(renderer.CopiedQuads(), 7u);
    EXPECT_EQ(renderer.HiddenTriangles(), 2u);
}

}  // namespace
