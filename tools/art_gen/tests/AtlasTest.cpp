/*
 * Checks the atlas builder on tiny sprites: the pixels copied to the page with their extruded
 * edges, the frames JSON and its way back through parseFrames, and the refusal of bad input.
 * Expected values come from the source sprites, so the tests don't depend on where the packer puts
 * a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "pack/Atlas.h"
#include "raster/Fill.h"

namespace artgen {
namespace {

// A 4x3 sprite whose every pixel is different, so that copies can be traced to their source.
Sprite numbered(const std::string& name) {
    Image img(4, 3);
    // Red steps through thirds across and green through halves down; with alpha 1, premultiplying
    // leaves them as they are.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            img.at(x, y) = Color{x / 3.0f, y / 2.0f, 0.5f, 1.0f}.premultiplied();
    }
    return {name, std::move(img), std::nullopt};
}

// Compares the four bytes of one pixel. Both positions must lie inside their bitmaps, as nothing
// here checks them.
bool samePixel(const Bitmap& b, int x, int y, const Bitmap& s, int sx, int sy) {
    return std::equal(b.pixel(x, y), b.pixel(x, y) + 4, s.pixel(sx, sy));
}

TEST(Atlas, EdgesAreExtrudedAndPaddingStaysClear) {
    const PackOptions options{3, 2, 4096};
    const Atlas atlas = buildAtlas("test", {numbered("a"), numbered("b")}, options);
    // The two sprites differ only in name, so one source bitmap serves for both frames.
    const Bitmap src = toBitmap(numbered("a").image);
    ASSERT_EQ(atlas.frames.size(), 2u);
    for (const Frame& f : atlas.frames) {
        for (int y = 0; y < f.h; ++y) {
            for (int x = 0; x < f.w; ++x)
                EXPECT_TRUE(samePixel(atlas.page, f.x + x, f.y + y, src, x, y));
        }
        // The gutter repeats the nearest edge pixel, corners included.
        for (int e = 1; e <= options.extrude; ++e) {
            // Each side is probed at a different row or column, so a gutter filled from the wrong
            // edge pixel shows up.
            EXPECT_TRUE(samePixel(atlas.page, f.x - e, f.y + 1, src, 0, 1));
            EXPECT_TRUE(samePixel(atlas.page, f.x + f.w - 1 + e, f.y + 2, src, 3, 2));
            EXPECT_TRUE(samePixel(atlas.page, f.x + 2, f.y - e, src, 2, 0));
            EXPECT_TRUE(samePixel(atlas.page, f.x - e, f.y - e, src, 0, 0));
        }
        // Just past the gutter the page is empty.
        EXPECT_EQ(atlas.page.alpha(f.x - options.extrude - 1, f.y), 0);
        // The right gutter ends at f.x + f.w + extrude - 1, which makes this the first column
        // beyond it.
        EXPECT_EQ(atlas.page.alpha(f.x + f.w + options.extrude, f.y), 0);
    }
}

TEST(Atlas, FramesFileIsWhatTheEngineReads) {
    Sprite panel = numbered("panel");
    panel.border = Border{1, 0, 2, 1};  // left, top, right, bottom: all different on purpose
    const Atlas atlas = buildAtlas("test", {panel, numbered("dot")});
    const nlohmann::json j = framesJson(atlas, "test.png");
    EXPECT_EQ(j.at("texture"), "test.png");
    ASSERT_TRUE(j.at("frames").is_array());
    ASSERT_EQ(j.at("frames").size(), 2u);
    // The frames are expected in name order, \"dot\" before \"panel\", though the sprites were
    // passed the other way round.
    const nlohmann::json& dot = j.at("frames").at(0);
    const nlohmann::json& slice = j.at("frames").at(1);
    EXPECT_EQ(dot.at("name"), "dot");
    EXPECT_FALSE(dot.contains("border"));
    EXPECT_EQ(slice.at("name"), "panel");
    EXPECT_EQ(slice.at("border"),
              (nlohmann::json{{"left", 1}, {"top", 0}, {"right", 2}, {"bottom", 1}}));
    EXPECT_EQ(slice.at("w"), 4);
    EXPECT_EQ(slice.at("h"), 3);

    // Going through dump and parse tests the text that would be stored, not just the JSON object
    // in memory.
    const std::vector<Frame> back = parseFrames(nlohmann::json::parse(j.dump()));
    ASSERT_EQ(back.size(), atlas.frames.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, atlas.frames[i].name);
        EXPECT_EQ(back[i].x, atlas.frames[i].x);
        EXPECT_EQ(back[i].y, atlas.frames[i].y);
        EXPECT_EQ(back[i].w, atlas.frames[i].w);
        EXPECT_EQ(back[i].h, atlas.frames[i].h);
        EXPECT_EQ(back[i].border, atlas.frames[i].border);
    }
}

TEST(Atlas, RefusesDuplicateAndEmptySprites) {
    EXPECT_THROW(buildAtlas("test", {numbered("a"), numbered("a")}), std::runtime_error);
    // One good sprite beside the blank one: a single bad sprite must fail the whole atlas.
    EXPECT_THROW(buildAtlas("test", {numbered("a"), Sprite{"blank", Image(), std::nullopt}}),
                 std::runtime_error);
}

}  // namespace
}  // namespace artgen
