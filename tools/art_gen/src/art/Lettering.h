#pragma once

#include <string>
#include <vector>

#include "art/Palette.h"
#include "raster/Effects.h"
#include "text/TextRasterizer.h"

namespace artgen {

// How a word is dressed: a gradient fill, a light inner stroke, a dark outer stroke,
// a drop shadow and an optional glow, like the lettering of a game title.
struct LetterStyle {
    int size = 96;
    int outline = 10;
    int innerOutline = 4;  // 0: none
    std::vector<ColorStop> fill{{0.0f, kWhite}, {1.0f, Color::hex(0xDDDDDD)}};
    Color outlineTop = Color::hex(0x333333);
    Color outlineBottom = Color::hex(0x111111);
    Color innerOutlineColor = kWhite;
    float gloss = 0.4f;  // strength of the shine over the upper half of the letters
    SoftStyle shadow{{0.0f, 7.0f}, 3.0f, 0.0f, kBlack.withAlpha(0.45f)};
    Color glow = kWhite.withAlpha(0.0f);
    float glowBlur = 14.0f;
    // When set, each character gets its own colour (lit top to shaded foot) instead of `fill`.
    std::vector<Tones> letterTones;
    // The picture is cropped to its visible columns and to the rows that this text's ink
    // needs (the word itself when empty), so that glyphs drawn one per sprite, such as
    // digits, share one height and one baseline.
    std::string inkReference;
};

Image letter(const TextRasterizer& text, const std::string& word, const LetterStyle& style);

}  // namespace artgen
