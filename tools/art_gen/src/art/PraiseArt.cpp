/*
 * Builds the lettering sprites for praise and score feedback: the praise words in two sizes, the
 * combo word with its digits, x and plate, and two sets of score-pop glyphs. Each lettering starts
 * as a set of colours, which praiseStyle turns into a LetterStyle scaled to the wanted size, and
 * letter then draws the text with that style. praiseSprites gathers the results in one list, where
 * the name tells the sprites apart, so names must stay unique.
 */
#include "art/PraiseArt.h"

#include <string>

#include "art/Lettering.h"

namespace artgen {

namespace {

// Text and colours of one lettering. name ends the sprite's name and word is what gets drawn, so
// the two can differ: Good is drawn as "Good!". The pointers are not owned; here they refer to
// string literals.
struct PraiseLook {
    const char* name;
    const char* word;
    Color top, mid, bottom;
    Color outline;
    Color glow;
};

// Every praise word and digit is measured against the same ink, so that they line up when
// shown side by side ("Combo" 1 2).
constexpr const char* kInk = "0123456789+xCEGPUbcdefghilmnorstv!";

// Derives the widths, the shadow and the glow blur from size, so one look works at several scales.
// Both outline widths use integer division and round down: size 104 gives 11 and 4, size 44 gives
// 4 and 2. Below size 22 the inner outline becomes 0.
LetterStyle praiseStyle(const PraiseLook& p, int size) {
    LetterStyle s;
    s.inkReference = kInk;
    s.size = size;
    s.outline = size / 9;
    s.innerOutline = size / 22;
    s.fill = {{0.0f, p.top}, {0.5f, p.mid}, {1.0f, p.bottom}};
    s.outlineTop = lighten(p.outline, 0.15f);
    s.outlineBottom = darken(p.outline, 0.25f);
    s.innerOutlineColor = Color::hex(0xFFFFFF);
    s.gloss = 0.35f;
    s.shadow = {{0.0f, size * 0.08f}, size * 0.03f, 0.0f, darken(p.outline, 0.5f).withAlpha(0.55f)};
    s.glow = p.glow;
    s.glowBlur = size * 0.13f;
    return s;
}

// A warm, glowing capsule the combo text sits on; it stretches sideways with the number.
Sprite comboPlate() {
    const int w = 240, h = 150;
    Image img(w, h);
    // The body is 90 high and its radius is 45, half of that, which makes both ends full half
    // circles.
    const Shape body = shapes::roundedRect(Box{24, 30, w - 24.0f, h - 30.0f}, 45);
    softShape(img, body, {{}, 10, 2, Color::hex(0xFFB040, 0.55f), Blend::Over});
    fill(img, body,
         Paint::linear({0, 30}, {0, h - 30.0f}, Color::hex(0x5A1E6E, 0.88f),
                       Color::hex(0x2E0E3E, 0.88f)));
    innerGlow(img, body, 14, Color::hex(0xFF9A4A, 0.55f), Blend::Screen);
    fill(img, shapes::outline(body, 2.0f), Color::hex(0xFFD27A), {Blend::Atop});
    // The round ends stop at x = 69 and x = 171, inside the 76 pixel borders, so sideways
    // stretching touches only the straight part. Moving the body or its radius means checking
    // these borders again.
    return {"combo_plate", std::move(img), Border{76, 72, 76, 72}};
}

}  // namespace

std::vector<Sprite> praiseSprites(const TextRasterizer& text) {
    const PraiseLook looks[] = {
        {"Good", "Good!", Color::hex(0xF4FF9A), Color::hex(0x9BE84A), Color::hex(0x3DB23A),
         Color::hex(0x17602A), Color::hex(0xC8FF7A, 0.55f)},
        {"Great", "Great!", Color::hex(0xC8FBFF), Color::hex(0x5FD3FF), Color::hex(0x2C7CF0),
         Color::hex(0x13357F), Color::hex(0x8FE4FF, 0.55f)},
        {"Excellent", "Excellent!", Color::hex(0xFFF7A8), Color::hex(0xFFD23A),
         Color::hex(0xFF8A1C), Color::hex(0x7F2E0C), Color::hex(0xFFD56A, 0.6f)},
        {"Perfect", "Perfect!", Color::hex(0xFFE0F6), Color::hex(0xFF7FCF), Color::hex(0xD92F95),
         Color::hex(0x5E0F47), Color::hex(0xFF9AD9, 0.6f)},
        {"Unbelievable", "Unbelievable!", Color::hex(0xFFFFFF), Color::hex(0xFFE36A),
         Color::hex(0xFF7A3A), Color::hex(0x4A1A7A), Color::hex(0xC79BFF, 0.75f)},
    };
    std::vector<Sprite> out;
    for (const PraiseLook& p : looks) {
        out.push_back(
            {std::string("praise_") + p.name, letter(text, p.word, praiseStyle(p, 104)), {}});
        // The small form rides on the score pop next to "+N".
        out.push_back(
            {std::string("praise_icon_") + p.name, letter(text, p.word, praiseStyle(p, 44)), {}});
    }

    const PraiseLook combo{"Combo",
                           "Combo",
                           Color::hex(0xFFFBD0),
                           Color::hex(0xFFD04A),
                           Color::hex(0xFF7A1A),
                           Color::hex(0x6E1E10),
                           Color::hex(0xFFB04A, 0.5f)};
    out.push_back({"combo_word", letter(text, combo.word, praiseStyle(combo, 88)), {}});
    // Digits are set at 120 against 88 for the word and the x, so the number dominates while the
    // shared look keeps the colours equal.
    for (int d = 0; d <= 9; ++d) {
        out.push_back({"combo_digit_" + std::to_string(d),
                       letter(text, std::to_string(d), praiseStyle(combo, 120)),
                       {}});
    }
    out.push_back({"combo_x", letter(text, "x", praiseStyle(combo, 88)), {}});
    out.push_back(comboPlate());

    // Score pops: the plain style under 11 points, the strong one from 11 up.
    const PraiseLook plain{"",
                           "",
                           Color::hex(0xFFFFFF),
                           Color::hex(0xFFFFFF),
                           Color::hex(0xDDE6FF),
                           Color::hex(0x2A2F6A),
                           Color::hex(0, 0.0f)};
    const PraiseLook strong{"",
                            "",
                            Color::hex(0xFFFFE0),
                            Color::hex(0xFFE45A),
                            Color::hex(0xFFA01E),
                            Color::hex(0x6A2A0A),
                            Color::hex(0xFFD04A, 0.45f)};
    // Each glyph yields two sprites, plain at 64 and strong at 80. Only the colours of those two
    // looks are read, as names and text come from the glyph. The plus sign is spelled out in the
    // name, giving pop_plus, while 7 gives pop_7.
    const std::string glyphs = "+0123456789";
    for (char g : glyphs) {
        const std::string id = g == '+' ? "plus" : std::string(1, g);
        out.push_back({"pop_" + id, letter(text, std::string(1, g), praiseStyle(plain, 64)), {}});
        out.push_back(
            {"pop_strong_" + id, letter(text, std::string(1, g), praiseStyle(strong, 80)), {}});
    }
    return out;
}

}  // namespace artgen
