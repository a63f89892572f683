/*
 * Builds the title picture on one transparent canvas, from back to front: plate, block shadows,
 * blocks, then the two words. Positions are fixed pixels that depend on each other, so moving the
 * plate's edges means moving the stack and the words too. The larger word is coloured letter by
 * letter in the block colours, and the smaller one takes a single gold gradient.
 */
#include "art/LogoArt.h"

#include <algorithm>

#include "art/BlockArt.h"
#include "art/Lettering.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

Image logoPlate(const TextRasterizer& text) {
    const int w = 920, h = 490;
    Image img(w, h);

    // The plate starts at y 150 to leave room for the stack above it. Blocks 75 high centred at
    // 122 reach 159.5, so they overlap its edge slightly.
    const Shape plate = roundedRect(Box{40, 150, w - 40.0f, h - 30.0f}, 70);
    softShape(img, plate, {{0, 12}, 14, 0, kBlack.withAlpha(0.35f)});
    fill(img, plate,
         Paint::linear({0, 150}, {0, h - 30.0f}, Color::hex(0x3A2C86, 0.92f),
                       Color::hex(0x1C1450, 0.92f)));
    innerGlow(img, plate, 26, Color::hex(0x8E7BFF, 0.6f), Blend::Screen);
    fill(img, outline(plate, 3), Color::hex(0xC9BCFF), {Blend::Atop});

    // A small stack of blocks on the plate's top edge.
    const float bs = 78;
    // Columns are centred at 343, 421, 499 and 577. The blue block shares x 499 with the green one
    // and sits one step of 78 higher, at y 44.
    const struct {
        float x, y;
        BlockColor c;
        int style;
    } stack[] = {{w * 0.5f - bs * 1.5f, 122, BlockColor::Red, 0},
                 {w * 0.5f - bs * 0.5f, 122, BlockColor::Orange, 0},
                 {w * 0.5f + bs * 0.5f, 122, BlockColor::Green, 0},
                 {w * 0.5f + bs * 0.5f, 122 - bs, BlockColor::Blue, 0},
                 {w * 0.5f + bs * 1.5f, 122, BlockColor::Purple, 0}};
    // All shadows go down before any block; in a single loop, a later shadow would darken a block
    // already drawn.
    for (const auto& b : stack) {
        softShape(img, roundedRect({b.x, b.y + 6}, {bs * 0.45f, bs * 0.45f}, 14),
                  {{0, 4}, 5, 0, kBlack.withAlpha(0.3f)});
    }
    for (const auto& b : stack)
        drawBlock(img, {b.x, b.y}, bs - 3, b.c, b.style);

    LetterStyle title;
    title.size = 150;
    title.outline = 14;
    title.innerOutline = 6;
    title.outlineTop = Color::hex(0x2A1A66);
    title.outlineBottom = Color::hex(0x140B3A);
    title.gloss = 0.3f;
    title.shadow = {{0, 10}, 4, 0, Color::hex(0x0A0620, 0.6f)};
    // Six tones for seven letters, so the last letter takes the first tone again.
    title.letterTones = {blockTones(BlockColor::Red),   blockTones(BlockColor::Orange),
                         blockTones(BlockColor::Green), blockTones(BlockColor::Blue2),
                         blockTones(BlockColor::Blue),  blockTones(BlockColor::Purple)};
    const Image word = letter(text, "Velmora", title);

    LetterStyle sub;
    sub.size = 74;
    sub.outline = 9;
    sub.innerOutline = 0;
    sub.fill = {{0, Color::hex(0xFFFBE0)}, {1, Color::hex(0xFFD25A)}};
    sub.outlineTop = Color::hex(0x6A3A10);
    sub.outlineBottom = Color::hex(0x3A1A06);
    sub.shadow = {{0, 6}, 3, 0, Color::hex(0x0A0620, 0.6f)};
    const Image blocks = letter(text, "BLOCKS", sub);

    const float scale = std::min(1.0f, (w - 90.0f) / word.width());
    const Image fitted = scale < 1.0f ? downscale(word, static_cast<int>(word.width() * scale),
                                                  static_cast<int>(word.height() * scale))
                                      : word;
    img.draw(fitted, (w - fitted.width()) / 2, 158);
    // The picture of the lower word ends 10 pixels below the plate's bottom edge at 460, which
    // absorbs part of the empty margin that lettering keeps for its shadow.
    img.draw(blocks, (w - blocks.width()) / 2, h - 30 - blocks.height() + 10);
    return img;
}

}  // namespace artgen
