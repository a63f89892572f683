/*
 * Draws the parts a board is put together from: the stretchable panel, the empty cell, the socket
 * under it and the lit drop target. Each part is built from a rounded shape filled with theme
 * colours, then shaded inwards or outwards so that it looks sunk or raised. The cell has a painter
 * of its own, so that previews and the sprite show the same cell.
 */
#include "art/BoardArt.h"

#include "art/BlockArt.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

// The lengths follow `size`, except for the half pixel kept free at each side for the smoothed
// edge.
void drawCell(Image& img, Vec2 c, float size, const Theme& theme) {
    const float h = size * 0.5f - 0.5f;
    const Shape body = roundedRect(c, {h, h}, size * 0.14f);
    fill(img, body,
         Paint::linear(c - Vec2{0, h}, c + Vec2{0, h}, darken(theme.cellFill, 0.12f),
                       theme.cellFill));
    // The downward offset places the shadow under the top edge, as if the cell were cut into the
    // board.
    innerShadow(img, body, {{0, size * 0.05f}, size * 0.04f, 0, kBlack.withAlpha(0.45f)});
    // A faint lit lip along the bottom edge sells the recess.
    fill(img, intersect(outline(body, size * 0.012f), halfPlane(c + Vec2{h, 0}, c + Vec2{-h, 0})),
         theme.cellEdge.withAlpha(theme.cellEdge.a * 0.9f), {Blend::Atop});
}

std::vector<Sprite> boardSprites(const Theme& theme) {
    std::vector<Sprite> out;

    // Panel: a soft shadow, a lit rim and the darker well; the border keeps corners and rim
    // whole when the panel stretches to the board's size.
    const int ps = 208;
    // The margin has to hold the panel's shadow: an offset of 8 plus a blur of 9 is 17 of the 20
    // pixels.
    const int shadow = 20;
    Image panel(ps, ps);
    const Vec2 pc{ps * 0.5f, ps * 0.5f};
    const float ph = ps * 0.5f - shadow;
    const Shape frame = roundedRect(pc, {ph, ph}, 40);
    softShape(panel, frame, {{0, 8}, 9, 0, kBlack.withAlpha(0.4f)});
    fill(panel, frame,
         Paint::linear(pc - Vec2{0, ph}, pc + Vec2{0, ph}, lighten(theme.boardFrame, 0.35f),
                       theme.boardFrame));
    bevel(panel, frame, {7, {-0.4f, -0.9f}, kWhite, kBlack, 0.55f, 0.3f});
    const Shape well = roundedRect(pc, {ph - 12, ph - 12}, 30);
    // Cuts the well out of the frame first. The board fill may be translucent, and without this
    // the frame colour would shine through it.
    fill(panel, well, Paint::solid(kBlack), {Blend::Erase});
    fill(panel, well,
         Paint::linear(pc - Vec2{0, ph}, pc + Vec2{0, ph}, lighten(theme.boardFill, 0.06f),
                       theme.boardFill));
    innerShadow(panel, well, {{0, 6}, 6, 0, kBlack.withAlpha(0.5f)});
    // The well's corners end 20 + 12 + 30 = 62 pixels in, so a border of 72 holds them whole and
    // leaves 64 pixels in the middle to stretch.
    out.push_back({"board_panel", std::move(panel), Border{72, 72, 72, 72}});

    Image cell(kBlockSize, kBlockSize);
    drawCell(cell, {kBlockSize * 0.5f, kBlockSize * 0.5f}, kBlockSize, theme);
    out.push_back({"cell_empty", std::move(cell), {}});

    // Under-layer: the socket a cell sits in, one gap wider so that neighbours touch.
    const int us = kBlockSize + 4;
    Image under(us, us);
    const Vec2 uc{us * 0.5f, us * 0.5f};
    const Shape socket = roundedRect(uc, {us * 0.5f - 0.5f, us * 0.5f - 0.5f}, 18);
    // A little denser than the board's own fill; the cap keeps alpha valid when that fill is
    // nearly opaque, as 0.95 would give 1.05.
    fill(under, socket,
         darken(theme.boardFill, 0.25f).withAlpha(std::min(1.0f, theme.boardFill.a + 0.1f)));
    fill(under, outline(socket, 1.0f), theme.cellEdge.withAlpha(0.35f), {Blend::Atop});
    out.push_back({"cell_under", std::move(under), {}});

    Image target(kBlockSize, kBlockSize);
    const Vec2 tc{kBlockSize * 0.5f, kBlockSize * 0.5f};
    const Shape tb = roundedRect(tc, {kBlockSize * 0.5f - 2, kBlockSize * 0.5f - 2}, 16);
    // The radius of about 79 pixels nearly reaches the corners of the square, so the glow colour
    // grows all the way out.
    fill(
        target, tb,
        Paint::radial(tc, kBlockSize * 0.7f, kWhite.withAlpha(0.12f), theme.glow.withAlpha(0.35f)));
    innerGlow(target, tb, 18, theme.glow.withAlpha(0.9f), Blend::Over);
    fill(target, outline(tb, 1.8f), kWhite.withAlpha(0.95f));
    out.push_back({"cell_target", std::move(target), {}});
    return out;
}

}  // namespace artgen
