/*
 * Lays the given pictures out in a grid, row by row, and returns the page as one image; the
 * entries only point to their pictures, which must be set and stay alive during the call.
 */
#include "gen/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "raster/Fill.h"

namespace artgen {

Image contactSheet(const std::vector<SheetEntry>& entries, const TextRasterizer& text, int tile,
                   int columns) {
    const int label = 22;
    const int gap = 8;
    const int cellW = tile + gap;
    const int cellH = tile + label + gap;
    // Rounds up: 23 entries in 10 columns give 32 / 10 = 3 rows. Columns must be above zero.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    Image sheet(columns * cellW + gap, std::max(rows, 1) * cellH + gap);
    fill(sheet, Paint::solid(Color::hex(0x2A2A30)));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int cx = gap + static_cast<int>(i % columns) * cellW;
        const int cy = gap + static_cast<int>(i / columns) * cellH;
        for (int y = 0; y < tile; ++y) {
            for (int x = 0; x < tile; ++x) {
                const bool dark = ((x / 10) + (y / 10)) % 2 == 0;
                sheet.at(cx + x, cy + y) = Color::hex(dark ? 0x6A6A72 : 0x8A8A94).premultiplied();
            }
        }
        const Image& img = *entries[i].image;
        // Capped at 1, so small pictures are not enlarged. In a tile of 200, a 400 x 100 picture
        // gets 0.5 and becomes 200 x 50; the floor of 1 below keeps very thin ones from vanishing.
        const float k =
            std::min(1.0f, static_cast<float>(tile) / std::max(img.width(), img.height()));
        const int w = std::max(1, static_cast<int>(std::lround(img.width() * k)));
        const int h = std::max(1, static_cast<int>(std::lround(img.height() * k)));
        const Image shown = k < 1.0f ? downscale(img, w, h) : img;
        sheet.draw(shown, cx + (tile - w) / 2, cy + (tile - h) / 2);
        Mask name = text.render(entries[i].label, 13);
        fill(sheet, name, cx + std::max(0, (tile - name.width()) / 2), cy + tile + 2,
             Paint::solid(Color::hex(0xE8E8F0)));
    }
    return sheet;
}

}  // namespace artgen
