/*
 * Paints the application icon: a glowing gradient plate, then four blocks, each laid over its own
 * soft shadow. The plate follows the icon size constant, but the block size, gap and corner radius
 * are fixed pixels, so changing the constant alone alters the proportions.
 */
#include "art/IconArt.h"

#include "art/BlockArt.h"
#include "raster/Effects.h"
#include "raster/Fill.h"
#include "raster/Shape.h"

namespace artgen {

using namespace shapes;

Image appIcon() {
    const float s = kAppIconSize;
    Image img(kAppIconSize, kAppIconSize);
    const Shape plate = roundedRect(Box{2, 2, s - 2, s - 2}, 26);
    fill(img, plate, Paint::linear({0, 0}, {0, s}, Color::hex(0x4A38A8), Color::hex(0x1C1450)));
    innerGlow(img, plate, 10, Color::hex(0x8E7BFF, 0.55f), Blend::Screen);
    fill(img, outline(plate, 1.5f), Color::hex(0xC9BCFF), {Blend::Atop});

    // Two by two, as if a square had just been dropped on the board.
    const float block = 46;
    const float gap = 4;
    // Half a step back from the middle centres the pair: 64 - 25 = 39, and the second centre is 39
    // + 50 = 89. The blocks then cover 16 to 112.
    const float first = s / 2 - (block + gap) / 2;
    const struct {
        int column, row;
        BlockColor color;
    } blocks[] = {{0, 0, BlockColor::Red},
                  {1, 0, BlockColor::Orange},
                  {0, 1, BlockColor::Green},
                  {1, 1, BlockColor::Blue}};
    for (const auto& b : blocks) {
        const Vec2 centre{first + b.column * (block + gap), first + b.row * (block + gap)};
        softShape(img, roundedRect({centre.x, centre.y + 3}, {block * 0.45f, block * 0.45f}, 8),
                  {{0, 2}, 3, 0, kBlack.withAlpha(0.35f)});
        drawBlock(img, centre, block, b.color, 0);
    }
    return img;
}

}  // namespace artgen
