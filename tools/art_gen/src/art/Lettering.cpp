/*
 * Renders a word as a layered picture: glow, shadow, outer stroke, optional inner stroke, fill and
 * gloss, in that order, each over the last. The layers come from masks of the same word at
 * different stroke widths, centred on one another inside a margin wide enough for the soft
 * effects. The result is then cropped by rows taken from a reference text and by columns taken
 * from the painted pixels.
 */
#include "art/Lettering.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// A half-open range: bottom is one past the last row, so bottom - top is the height.
struct Rows {
    int top = 0;
    int bottom = 0;
};

// The rows that hold ink: the gradient spans the letters, not the font's line box.
Rows inkRows(const Mask& m) {
    // Starts inverted so that the first inked row sets both ends. If no row has ink, bottom stays
    // at 0 and the full height is returned.
    Rows r{m.height(), 0};
    for (int y = 0; y < m.height(); ++y) {
        for (int x = 0; x < m.width(); ++x) {
            if (m.at(x, y) > 0.1f) {
                r.top = std::min(r.top, y);
                r.bottom = std::max(r.bottom, y + 1);
                break;
            }
        }
    }
    if (r.bottom <= r.top) return {0, m.height()};
    return r;
}

// Keeps the full mask size and blanks the rest, so a part can be drawn at the same position as the
// whole word.
Mask columns(const Mask& m, int from, int to) {
    Mask out(m.width(), m.height());
    for (int y = 0; y < m.height(); ++y) {
        for (int x = std::max(0, from); x < std::min(m.width(), to); ++x)
            out.at(x, y) = m.at(x, y);
    }
    return out;
}

}  // namespace

Image letter(const TextRasterizer& text, const std::string& word, const LetterStyle& style) {
    const Mask inner = text.render(word, style.size, 0);
    const Mask outer = text.render(word, style.size, style.outline);
    const int glowPad =
        style.glow.a > 0.0f ? static_cast<int>(std::ceil(style.glowBlur * 2.2f)) : 0;
    const int shadowPad = static_cast<int>(
        std::ceil(std::max(std::fabs(style.shadow.offset.x), std::fabs(style.shadow.offset.y)) +
                  style.shadow.blur * 3.0f));
    // The larger need wins, as both effects share the margin. The default shadow asks for 7 + 3 *
    // 3 = 16, so m is 18 and the picture grows by 36 each way.
    const int m = std::max(glowPad, shadowPad) + 2;
    Image img(outer.width() + 2 * m, outer.height() + 2 * m);

    const int ox = m;
    const int oy = m;
    // The stroke makes the outer mask larger; half the difference puts the plain letters in its
    // middle.
    const int ix = m + (outer.width() - inner.width()) / 2;
    const int iy = m + (outer.height() - inner.height()) / 2;

    if (style.glow.a > 0.0f) {
        softMask(img, outer, ox, oy, {{}, style.glowBlur, 0.0f, style.glow, Blend::Over});
    }
    softMask(img, outer, ox, oy, style.shadow);

    const Rows ink = inkRows(inner);
    const float top = static_cast<float>(iy + ink.top);
    const float bottom = static_cast<float>(iy + ink.bottom);
    fill(img, outer, ox, oy,
         Paint::linear({0, top - style.outline}, {0, bottom + style.outline}, style.outlineTop,
                       style.outlineBottom));
    if (style.innerOutline > 0) {
        const Mask mid = text.render(word, style.size, style.innerOutline);
        fill(img, mid, m + (outer.width() - mid.width()) / 2,
             m + (outer.height() - mid.height()) / 2, Paint::solid(style.innerOutlineColor));
    }

    if (style.letterTones.empty()) {
        fill(img, inner, ix, iy, Paint::linear({0, top}, {0, bottom}, style.fill));
    } else {
        const std::vector<int> ends = text.characterEnds(word, style.size);
        int start = 0;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            // Colours repeat when the word has more characters than tones.
            const Tones& t = style.letterTones[i % style.letterTones.size()];
            const Mask part = columns(inner, start, ends[i]);
            // Every part uses the word's top and bottom, so the shading lines up across tall and
            // short letters.
            fill(img, part, ix, iy,
                 Paint::linear({0, top}, {0, bottom},
                               {{0.0f, t.light}, {0.55f, t.base}, {1.0f, t.dark}}));
            start = ends[i];
        }
    }
    if (style.gloss > 0.0f) {
        const float mid = (top + bottom) * 0.5f;
        fill(img, inner, ix, iy,
             Paint::linear({0, top}, {0, mid},
                           {{0.0f, kWhite.withAlpha(style.gloss)},
                            {0.98f, kWhite.withAlpha(style.gloss * 0.35f)},
                            {1.0f, kWhite.withAlpha(0.0f)}}),
             {Blend::Screen});
    }
    // Crop away the font's empty line space and the columns nothing reached.
    const Mask reference = style.inkReference.empty()
                               ? outer
                               : text.render(style.inkReference, style.size, style.outline);
    const Rows rows = inkRows(reference);
    const PixelBox visible = opaqueBounds(img, 1.0f / 255.0f);
    const int y0 = std::max(0, rows.top);
    // Rows are counted in the mask, which sits m lower in the picture. Ink rows 20 to 100 with m =
    // 18 lie at 38 to 118, and cropping 20 to 136 keeps 18 on both sides.
    const int y1 = std::min(img.height(), rows.bottom + 2 * m);
    return crop(img, visible.x, y0, visible.w, y1 - y0);
}

}  // namespace artgen
