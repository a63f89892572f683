#include "ad_sdk/download/PngFileCheck.h"

#include "engine/render/Surface.h"
#include "support/ParamName.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the first chunk of `type` starts (its length field), counted from the file's start.
std::size_t ChunkAt(const std::string& png, std::string_view type) {
    const auto found = png.find(type);
    return found == std::string::npos ? std::string::npos : found - 4;
}

struct Damage {
    std::string name;
    std::function<void(std::string&)> apply;
    bool whole;
};

class PngFileCheckTest : public ::testing::TestWithParam<Damage> {
  protected:
    PngFileCheckTest() {
        fs::create_directories(dir.Path());
        // Large enough for a real deflate stream with room to damage inside it.
        engine::Surface picture = engine::Surface::Create(64, 48);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                picture.SetPixel(
                    x, y,
                    {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                     static_cast<std::uint8_t>(x ^ y), 255});
        picture.SavePng(dir.Path() / "source.png");
        png = ReadFile(dir.Path() / "source.png");
    }

    bool Decodes(const std::string& bytes) const {
        const fs::path file = dir.Path() / "damaged.png";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return engine::Surface::LoadPng(file).has_value();
    }

    testsupport::ScopedTempDir dir{"png-file-check"};
    std::string png;
};

TEST_P(PngFileCheckTest, AcceptsOnlyAWholeFileAndNeverOneThatDoesNotDecode) {
    std::string bytes = png;
    GetParam().apply(bytes);
    EXPECT_EQ(ZQ::IsWholePng(bytes), GetParam().whole);
    // Whatever the check lets through, the decoder can read.
    if (ZQ::IsWholePng(bytes)) {
        EXPECT_TRUE(Decodes(bytes));
    }
}

const auto flipAt = [](std::size_t at) {
    return [at](std::string& b) { b[at] = static_cast<char>(b[at] ^ 0x5a); };
};

INSTANTIATE_TEST_SUITE_P(
    Damages, PngFileCheckTest,
    ::testing::Values(
        Damage{"untouched", [](std::string&) {}, true},
        Damage{"bytes after the end", [](std::string& b) { b += "trailing"; }, true},
        Damage{"cut in half", [](std::string& b) { b.resize(b.size() / 2); }, false},
        Damage{"cut before the end chunk", [](std::string& b) { b.resize(ChunkAt(b, "IEND")); },
               false},
        Damage{"cut inside the end chunk's CRC", [](std::string& b) { b.pop_back(); }, false},
        Damage{"signature only", [](std::string& b) { b.resize(8); }, false},
        Damage{"empty", [](std::string& b) { b.clear(); }, false},
        Damage{"not a picture", [](std::string& b) { b = "no picture at all"; }, false},
        Damage{"a flipped byte in the pixel data",
               [](std::string& b) { flipAt(ChunkAt(b, "IDAT") + 12)(b); }, false},
        Damage{"a flipped byte in the header",
               [](std::string& b) { flipAt(ChunkAt(b, "IHDR") + 10)(b); }, false},
        Damage{"a flipped byte in the signature", [](std::string& b) { flipAt(1)(b); }, false},
        Damage{"a length past the file's end",
               [](std::string& b) { b[ChunkAt(b, "IDAT")] = '\x7f'; }, false},
        Damage{"no pixel data",
               [](std::string& b) {
                   const std::size_t data = ChunkAt(b, "IDAT");
                   b.erase(data, ChunkAt(b, "IEND") - data);
               },
               false}),
    [](const auto& info) { return testsupport::ParamName(info.param.name); });

TEST(PngFileCheck, TellsThePngSignature) {
    EXPECT_TRUE(ZQ::HasPngSignature(std::string("\x89PNG\r\n\x1a\n", 8) + "rest"));
    EXPECT_FALSE(ZQ::HasPngSignature("GIF89a"));
    EXPECT_FALSE(ZQ::HasPngSignature(""));
}

}  // namespace
