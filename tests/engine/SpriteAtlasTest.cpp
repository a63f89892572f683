/*
 * Checks the reading of an atlas description and the loading of an atlas with its texture. Parsing
 * is tested on text alone: good text gives frames, bad text throws an error naming the file and
 * the fault. Loading is tested on real files in a temporary directory and does not throw for the
 * unusable files tried here, but returns null and logs the reason. Frames wraps a list of frames
 * in the JSON around it for both parts.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "support/ScopedTempDir.h"

using engine::AtlasFormatError;
using engine::ParseAtlasDescription;

namespace {

struct BadAtlasCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique.
    const char* name;
    const char* json;
    const char* reason;  // a fragment the message must hold
};

class AtlasFramesErrors : public testing::TestWithParam<BadAtlasCase> {};

// Has no braces, so the caller closes the object and could add further fields.
const char* kFrame = R"("name": "cell", "x": 0, "y": 0, "w": 10, "h": 10)";

std::string Frames(const std::string& frames) {
    return R"({"texture": "main.png", "frames": [)" + frames + "]}";
}

}  // namespace

TEST(AtlasFrames, ReadsFramesWithAndWithoutBorders) {
    const auto d = ParseAtlasDescription(
        Frames(std::string("{") + kFrame + R"(}, {"name": "panel", "x": 10, "y": 0, "w": 64,
            "h": 32, "border": {"left": 8, "right": 8, "top": 6}})"),
        "main.json");
    EXPECT_EQ(d.texture, "main.png");
    ASSERT_EQ(d.frames.size(), 2u);
    EXPECT_EQ(d.frames[0].name, "cell");
    EXPECT_TRUE(d.frames[0].border.IsZero());
    EXPECT_EQ(d.frames[1].rect, (engine::RectInt{10, 0, 64, 32}));
    // The order is left, bottom, right, top. The JSON gives no bottom, which therefore reads as 0.
    EXPECT_EQ(d.frames[1].border, (engine::SpriteBorder{8, 0, 8, 6}));
}

TEST_P(AtlasFramesErrors, RefusesTheFileNamingWhatIsWrong) {
    const BadAtlasCase& c = GetParam();
    try {
        ParseAtlasDescription(c.json, "ui/main.json");
        // Reached only if nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        FAIL() << "accepted";
    } catch (const AtlasFormatError& e) {
        const std::string message = e.what();
        // Both parts are required: the path tells which file is bad, the fragment tells what is
        // wrong in it.
        EXPECT_NE(message.find("ui/main.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

// Each case breaks one rule and keeps the rest of its text as plain as it can. Some numbers are
// picked to slip through a careless conversion: 4294967296 cut to 32 bits would be a valid 0, and
// 1e300 is far above the largest float, about 3.4e38. The borders 6 + 5 = 11 are just one more
// than the width of 10. The function at the end turns the name of a case into the name of its
// test.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasFramesErrors,
    testing::Values(
        BadAtlasCase{"NotJson", "{frames", "not JSON"},
        BadAtlasCase{"NotAnObject", "[]", "top level"},
        BadAtlasCase{"NoTexture", R"({"frames": []})", "texture"},
        BadAtlasCase{"NoFrames", R"({"texture": "a.png"})", "frames"},
        BadAtlasCase{"FrameNotObject", R"({"texture": "a.png", "frames": [3]})",
                     "frame 0 is not an object"},
        BadAtlasCase{"Nameless", R"({"texture": "a.png", "frames": [{"x": 0}]})",
                     "frame 0 has no name"},
        BadAtlasCase{"MissingField",
                     R"({"texture": "a.png", "frames": [{"name": "a", "x": 0, "y": 0, "w": 4}]})",
                     "\"a\" has no \"h\""},
        BadAtlasCase{
            "TextNumber",
            R"({"texture": "a.png", "frames": [{"name": "a", "x": "0", "y": 0, "w": 4, "h": 4}]})",
            "whole number"},
        BadAtlasCase{
            "ZeroSize",
            R"({"texture": "a.png", "frames": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 4}]})",
            "size 0x4"},
        BadAtlasCase{
            "NegativePosition",
            R"({"texture": "a.png", "frames": [{"name": "a", "x": -1, "y": 0, "w": 4, "h": 4}]})",
            "negative position"},
        BadAtlasCase{
            "BordersTooWide",
            R"({"texture": "a.png", "frames": [{"name": "a", "x": 0, "y": 0, "w": 10, "h": 10,
                         "border": {"left": 6, "right": 5}}]})",
            "borders are larger"},
        BadAtlasCase{
            "NegativeBorder",
            R"({"texture": "a.png", "frames": [{"name": "a", "x": 0, "y": 0, "w": 10, "h": 10,
                         "border": {"top": -1}}]})",
            "border \"top\""},
        BadAtlasCase{"PositionPastTheInt",
                     R"({"texture": "a.png", "frames": [{"name": "a", "x": 4294967296, "y": 0,
                         "w": 4, "h": 4}]})",
                     "\"x\" is out of range"},
        BadAtlasCase{"SizePastTheInt",
                     R"({"texture": "a.png", "frames": [{"name": "a", "x": 0, "y": 0,
                         "w": 4, "h": 18446744073709551615}]})",
                     "\"h\" is out of range"},
        BadAtlasCase{"BorderPastTheFloat",
                     R"({"texture": "a.png", "frames": [{"name": "a", "x": 0, "y": 0, "w": 10,
                         "h": 10, "border": {"left": 1e300}}]})",
                     "border \"left\" is out of range"},
        BadAtlasCase{"NestedPastTheLimit",
                     R"({"texture": "a.png", "frames": [[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]})",
                     "nesting deeper than 16 levels"},
        BadAtlasCase{
            "DuplicateName",
            R"({"texture": "a.png", "frames": [{"name": "a", "x": 0, "y": 0, "w": 4, "h": 4},
                         {"name": "a", "x": 4, "y": 0, "w": 4, "h": 4}]})",
            "\"a\" appears twice"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct AtlasFiles {
    testsupport::ScopedTempDir dir{"atlas"};
    engine::NullRenderer renderer;

    // The directory has to exist before the helpers write into it, since opening an output stream
    // creates a file but no folders.
    AtlasFiles() { std::filesystem::create_directories(dir.Path()); }
    void WritePng(const std::string& name, int w, int h) {
        std::vector<engine::Rgba8> pixels(static_cast<std::size_t>(w * h), {200, 100, 50, 255});
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(engine::Surface::FromPixels(w, h, pixels).SavePng(dir.Path() / name));
    }
    std::filesystem::path WriteJson(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is handed out.
        std::ofstream(dir.Path() / name) << text;
        return dir.Path() / name;
    }
};

}  // namespace

TEST(SpriteAtlas, LoadsTheTextureBesideTheFramesAndLooksUpSprites) {
    AtlasFiles files;
    files.WritePng("main.png", 128, 64);
    const auto path = files.WriteJson("SpriteAtlas_4_Main.json",
                                      Frames(R"({"name": "face", "x": 32, "y": 16, "w": 64, "h": 32,
                   "border": {"left": 4, "bottom": 4, "right": 4, "top": 4}})"));

    const auto atlas = engine::SpriteAtlas::Load(files.renderer, path);
    ASSERT_NE(atlas, nullptr);
    // The name is the file's name without its extension, not the texture's.
    EXPECT_EQ(atlas->Name(), "SpriteAtlas_4_Main");
    const auto sprite = atlas->GetSprite("face");
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->Size(), (engine::Vector2{64, 32}));
    // 32 / 128 and 16 / 64 are both 0.25; the far edges are 96 / 128 and 48 / 64, both 0.75. The
    // frame lies in the middle of the height, so V is the same counted from the top or from the
    // bottom.
    EXPECT_EQ(sprite->UvMin(), (engine::Vector2{0.25f, 0.25f}));
    EXPECT_EQ(sprite->UvMax(), (engine::Vector2{0.75f, 0.75f}));
    EXPECT_EQ(sprite->texture, atlas->GetTexture());
    // Names are matched with their case, and an unknown name gives an empty optional.
    EXPECT_FALSE(atlas->GetSprite("Face").has_value());
}

TEST(SpriteAtlas, UnusableFilesGiveNoAtlasAndSayWhy) {
    AtlasFiles files;
    // Must exist before the first load, or that load's message would not be captured.
    engine::ScopedLogCapture capture;
    files.WritePng("small.png", 16, 16);
    EXPECT_EQ(engine::SpriteAtlas::Load(files.renderer, files.dir.Path() / "absent.json"), nullptr);
    EXPECT_TRUE(capture.Contains("cannot be read"));

    // The description itself is valid, even with an empty list of frames, so the failure comes
    // from the texture.
    const auto noTexture = files.WriteJson("a.json", R"({"texture": "gone.png", "frames": []})");
    EXPECT_EQ(engine::SpriteAtlas::Load(files.renderer, noTexture), nullptr);
    EXPECT_TRUE(capture.Contains("\"gone.png\" cannot be loaded"));

    const auto outside = files.WriteJson(
        "b.json",
        R"({"texture": "small.png", "frames": [{"name": "big", "x": 8, "y": 0, "w": 16, "h": 16}]})");
    // The frame runs from 8 to 8 + 16 = 24, past the width of 16. It can be refused only once the
    // texture's size is known, which is why parsing alone does not catch it.
    EXPECT_EQ(engine::SpriteAtlas::Load(files.renderer, outside), nullptr);
    EXPECT_TRUE(capture.Contains("\"big\" reaches outside the 16x16 texture"));

    // At the top of the int range the frame's far edge must not wrap round past the check.
    const auto wraps = files.WriteJson(
        "c.json", R"({"texture": "small.png", "frames": [{"name": "top", "x": 2147483600, "y": 0,
                       "w": 100, "h": 16}]})");
    // 2147483600 + 100 is 53 above the largest 32-bit int. Wrapped, the sum would be negative and
    // seem to fit within 16. The frame has its own name, so the message for the case before cannot
    // satisfy this check.
    EXPECT_EQ(engine::SpriteAtlas::Load(files.renderer, wraps), nullptr);
    EXPECT_TRUE(capture.Contains("\"top\" reaches outside the 16x16 texture"));
}
