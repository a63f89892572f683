/*
 * Paints a small still of the play screen for one theme: background, framed board, a fixed set of
 * blocks and three pieces below. Everything goes onto a square-cornered card first, which is then
 * laid over a rounded white shape to take on its corners.
 */
#include "art/ThumbnailArt.h"

#include "art/BackgroundArt.h"
#include "art/BlockArt.h"
#include "art/BoardArt.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

namespace {

// A little game in progress, row by row: '.' empty, digits a colour, with a style per colour.
constexpr const char* kBoard[8] = {
    "........", "..1.....", "..11..4.", "5...444.", "55..2...", "5.3322..", "663322.6", "66.1116.",
};

}  // namespace

Image themeThumbnail(const Theme& theme, int width, int height) {
    Image card(width, height);
    // The scale comes from the width alone. The height only moves the board, whose cells start at
    // 30% of it, so a card too short for its width would lose the pieces.
    const float k = static_cast<float>(width) / kScreenWidth;
    card.draw(background(theme, Scene::Game, width, height), 0, 0);

    const float pitch = 117 * k;
    const float size = 113 * k;
    // Cells are 113 wide at a pitch of 117, and the last one has no gap after it: 8 * 117 - 4 =
    // 932 units before scaling.
    const float boardW = 8 * pitch - 4 * k;
    const Vec2 origin{(width - boardW) * 0.5f, height * 0.3f};
    const Shape frame = roundedRect(Box{origin.x - 22 * k, origin.y - 22 * k,
                                        origin.x + boardW + 22 * k, origin.y + boardW + 22 * k},
                                    40 * k);
    softShape(card, frame, {{0, 8 * k}, 9 * k, 0, kBlack.withAlpha(0.4f)});
    fill(card, frame,
         Paint::linear({0, frame.bounds.y0}, {0, frame.bounds.y1}, lighten(theme.boardFrame, 0.35f),
                       theme.boardFrame));
    const Shape well = offset(frame, -12 * k);
    // Removes most of the frame and background inside the well, so the translucent board fill is
    // not tinted by the frame colour. It must come before that fill.
    fill(card, well, Paint::solid(kBlack), {Blend::Erase, 0.9f});
    fill(card, well, theme.boardFill);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Vec2 c{origin.x + x * pitch + size * 0.5f, origin.y + y * pitch + size * 0.5f};
            const char ch = kBoard[y][x];
            if (ch == '.') {
                drawCell(card, c, size, theme);
            } else {
                // The digit indexes the six colours directly, so '1' is entry 0, Red, and '4' is
                // entry 3, Blue2. The board text may therefore hold only dots and digits from 1 to
                // 6.
                const int idx = ch - '1';
                drawBlock(card, c, size, kBlockColors[idx], idx % kBlockStyles);
            }
        }
    }
    // Three offered pieces below the board.
    const float small = size * 0.55f;
    const float sp = small + 2 * k;
    const float rowY = origin.y + boardW + 190 * k;
    // Cells are offsets from (cx, rowY) in whole steps of sp, with y growing downwards, so {0, -1}
    // is the block above the anchor.
    auto piece = [&](float cx, std::initializer_list<std::pair<int, int>> cells, BlockColor color,
                     int style) {
        for (auto [x, y] : cells)
            drawBlock(card, {cx + x * sp, rowY + y * sp}, small, color, style);
    };
    piece(width * 0.2f, {{-1, 0}, {0, 0}, {1, 0}}, BlockColor::Orange, 2);
    piece(width * 0.5f, {{0, -1}, {0, 0}, {1, 0}}, BlockColor::Purple, 1);
    piece(width * 0.8f, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, BlockColor::Blue2, 0);

    Image out(width, height);
    const Shape corners = roundedRect(out.bounds().grown(-1), width * 0.08f);
    fill(out, corners, kWhite);
    // Atop takes its alpha from the white shape, which clips the card to the rounded corners. The
    // white also shows through wherever the card is translucent.
    out.draw(card, 0, 0, Blend::Atop);
    fill(out, outline(corners, 2.5f), kWhite.withAlpha(0.85f), {Blend::Atop});
    return out;
}

}  // namespace artgen
