/*
 * Checks real lettering with the test font, from the rasterizer's masks and character ends up to
 * finished word and digit sprites. Expectations are relations between results, such as equal
 * heights or growing ends, rather than exact glyph pixels.
 */
#include <gtest/gtest.h>

#include "art/Lettering.h"
#include "art/PraiseArt.h"
#include "io/Sdl.h"

#include <map>

namespace artgen {
namespace {

class Lettering : public ::testing::Test {
  protected:
    // Declared before text so that it is destroyed after it, once the fonts are closed.
    SdlLibraries libraries;
    TextRasterizer text{ARTGEN_TEST_FONT};
};

TEST_F(Lettering, OutlineGrowsTheMaskOnEverySide) {
    const Mask plain = text.render("Good", 60);
    const Mask outlined = text.render("Good", 60, 5);
    EXPECT_EQ(outlined.width(), plain.width() + 10);
    EXPECT_EQ(outlined.height(), plain.height() + 10);
    float inked = 0;
    for (float v : plain.values())
        inked += v;
    // Makes sure that the sizes above don't belong to blank masks.
    EXPECT_GT(inked, 100.0f);
}

TEST_F(Lettering, CharacterEndsAdvanceAcrossTheWord) {
    const std::vector<int> ends = text.characterEnds("Velmora", 80);
    ASSERT_EQ(ends.size(), 7u);
    for (std::size_t i = 1; i < ends.size(); ++i)
        EXPECT_GT(ends[i], ends[i - 1]);
    EXPECT_NEAR(ends.back(), text.render("Velmora", 80).width(), 2);
}

TEST_F(Lettering, GlyphSpritesShareOneHeight) {
    // Numbers are shown digit by digit; a digit of another height would jump off the line.
    std::map<std::string, int> heights;
    for (const Sprite& s : praiseSprites(text)) {
        // \"pop_strong_\" must come before \"pop_\", which it also starts with; the break then
        // keeps it in its own family.
        for (const char* family : {"combo_digit_", "pop_strong_", "pop_"}) {
            if (s.name.rfind(family, 0) == 0) {
                // The first sprite of a family sets the height, and emplace leaves it alone for
                // the rest.
                const auto [it, fresh] = heights.emplace(family, s.image.height());
                EXPECT_EQ(s.image.height(), it->second) << s.name;
                break;
            }
        }
    }
    EXPECT_EQ(heights.size(), 3u);
}

TEST_F(Lettering, CroppedToWhatIsVisible) {
    LetterStyle style;
    style.size = 70;
    const Image word = letter(text, "Great", style);
    const PixelBox box = opaqueBounds(word, 1.0f / 255.0f);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.w, word.width());
    EXPECT_GT(word.width(), word.height());
}

}  // namespace
}  // namespace artgen
