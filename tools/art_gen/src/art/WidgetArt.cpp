/*
 * Paints the interface sprites from layered vector shapes. The helpers make an image, build a
 * shape inside a margin and lay fills over it from back to front, so the order of the calls
 * decides what stays visible. widgetSprites runs them for one theme and gathers the results in one
 * list; progressFrame and progressFill can also be called alone for the two parts of a bar.
 * Sprites with a Border are stretched as nine slices, so their margins, corner radii and border
 * sizes have to be changed together.
 */
#include "art/WidgetArt.h"

#include <string>

#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

// Lip and shadow fall below body.bounds, so the caller must leave room there. With a lip of 10 the
// shadow is moved down 13 pixels before its soft edge is added, and button() leaves 22.
void drawButtonBody(Image& img, const Shape& body, const Tones& t, float lip) {
    const Box b = body.bounds;
    softShape(img, body, {{0, lip + 3}, 4, 0, kBlack.withAlpha(0.3f)});
    // The same shape moved down by the lip. The body painted next hides all but its lower edge, so
    // this fill has to come first.
    fill(img, translate(body, {0, lip}), darken(t.dark, 0.15f));
    fill(img, body,
         Paint::linear({0, b.y0}, {0, b.y1},
                       {{0, t.light}, {0.55f, t.base}, {1, darken(t.base, 0.08f)}}));
    bevel(img, body,
          {std::min(b.height(), b.width()) * 0.12f, {-0.3f, -0.95f}, kWhite, t.dark, 0.55f, 0.35f});
    // For button() the body is 120 high, so the gloss starts 9.6 pixels inside the edge and is cut
    // 54 below the top. The gradient ends at that same 45 percent line, so its whole fade falls on
    // the part that shows.
    const float h = b.height();
    const Shape gloss = intersect(offset(body, -h * 0.08f),
                                  halfPlane({b.x1, b.y0 + h * 0.45f}, {b.x0, b.y0 + h * 0.45f}));
    fill(img, gloss,
         Paint::linear({0, b.y0}, {0, b.y0 + h * 0.45f}, kWhite.withAlpha(0.45f),
                       kWhite.withAlpha(0.08f)),
         {Blend::Screen});
    // Atop keeps the alpha already in the image, so the rim darkens what is there without widening
    // the silhouette.
    fill(img, outline(body, 1.2f), darken(t.dark, 0.35f).withAlpha(0.8f), {Blend::Atop});
}

// Shadow offset and softness scale with the unit: at size 104 the shadow drops 3.12 pixels, at 92
// it drops 2.76, so icons look alike at both sizes. The color applies to the glyph only; the
// shadow stays black.
void drawIcon(Image& img, Icon icon, const Unit& u, const Color& color) {
    const Shape glyph = iconShape(icon, u);
    softShape(img, glyph, {{0, u.len(0.03f)}, u.len(0.02f), 0, kBlack.withAlpha(0.3f)});
    fill(img, glyph, color);
}

namespace {

// The body spans 8 to 212 across and 8 to 128 down. A corner needs 8 + 44 = 52 pixels from the top
// and sides and 22 + 44 = 66 from the bottom, which the border's 64, 56 and 70 contain.
Sprite button(const std::string& name, const Tones& t) {
    const int w = 220, h = 150, lip = 10;
    Image img(w, h);
    const Shape body = roundedRect(Box{8, 8, w - 8.0f, h - 8.0f - lip - 4}, 44);
    drawButtonBody(img, body, t, lip);
    return {name, std::move(img), Border{64, 56, 64, 70}};
}

Sprite roundButton(const std::string& name, const Tones& t, std::optional<Icon> icon) {
    const int s = 144, lip = 8;
    Image img(s, s);
    // Raised by half the lip plus 2, to y = 66, so that disc and lip together sit near the middle:
    // the disc covers 6 to 126 and the lip reaches 134 of 144.
    const Vec2 c{s * 0.5f, s * 0.5f - lip * 0.5f - 2};
    const Shape body = circle(c, 60);
    drawButtonBody(img, body, t, lip);
    if (icon) drawIcon(img, *icon, {c, 104}, kWhite);
    return {name, std::move(img), {}};
}

// The inset look puts the dark tone at the top and a shadow inside the edge, so it reads as a
// groove; the other is lit from above like a raised bar. The inset branch does not read t.light.
// The width must exceed the height, since the two ends take h / 2 each.
Sprite pill(const std::string& name, int w, int h, const Tones& t, bool inset) {
    Image img(w, h);
    const Shape body = roundedRect(Box{1, 1, w - 1.0f, h - 1.0f}, h * 0.5f);
    if (inset) {
        fill(img, body, Paint::linear({0, 0}, {0, static_cast<float>(h)}, t.dark, t.base));
        innerShadow(img, body, {{0, h * 0.1f}, h * 0.08f, 0, kBlack.withAlpha(0.5f)});
        fill(img, outline(body, 1.0f), darken(t.dark, 0.3f).withAlpha(0.6f), {Blend::Atop});
    } else {
        fill(img, body,
             Paint::linear({0, 0}, {0, static_cast<float>(h)},
                           {{0, t.light}, {0.6f, t.base}, {1, t.dark}}));
        bevel(img, body, {h * 0.22f, {-0.3f, -0.95f}, kWhite, t.dark, 0.5f, 0.35f});
        fill(img,
             intersect(offset(body, -h * 0.12f),
                       halfPlane({static_cast<float>(w), h * 0.45f}, {0, h * 0.45f})),
             kWhite.withAlpha(0.3f), {Blend::Screen});
        fill(img, outline(body, 1.0f), darken(t.dark, 0.3f).withAlpha(0.7f), {Blend::Atop});
    }
    // Round ends stay whole; a sliver of the middle is left to stretch across.
    const int r = h / 2;
    // For h = 56, r is 28 and the upper and lower borders take 26 each, leaving a band 4 pixels
    // high. Without the 2 taken off, an even height would leave no middle row.
    return {name, std::move(img), Border{r, r - 2, r, r - 2}};
}

Sprite knob(const std::string& name, int s) {
    Image img(s, s);
    // Size 84 puts the centre at y = 40 with a radius of 36: the disc spans 4 to 76, and the 8
    // pixels below it hold the shadow.
    const Vec2 c{s * 0.5f, s * 0.5f - 2};
    const Shape body = circle(c, s * 0.5f - 6);
    softShape(img, body, {{0, 3}, 3, 0, kBlack.withAlpha(0.35f)});
    fill(img, body,
         Paint::linear(c - Vec2{0, s * 0.5f}, c + Vec2{0, s * 0.5f}, kWhite, Color::hex(0xD8DCE8)));
    bevel(img, body, {s * 0.1f, {-0.4f, -0.9f}, kWhite, Color::hex(0x8088A0), 0.4f, 0.3f});
    fill(img, outline(body, 1.0f), Color::hex(0x7A8099, 0.7f), {Blend::Atop});
    return {name, std::move(img), {}};
}

Sprite panel(const std::string& name, const Theme& theme) {
    const int s = 240, sh = 24;
    Image img(s, s);
    // Runs from 24 to 216 across and 14.4 to 206.4 down; the lower margin is larger because the
    // shadow is moved down by 10. With the radius of 46 the corners end 70, 60.4 and 79.6 pixels
    // from the sides, top and bottom, within the border's 88, 84 and 96.
    const Box b{sh * 1.0f, sh * 0.6f, s - sh * 1.0f, s - sh * 1.4f};
    const Shape outer = roundedRect(b, 46);
    softShape(img, outer, {{0, 10}, 10, 0, kBlack.withAlpha(0.4f)});
    fill(img, outer,
         Paint::linear({0, b.y0}, {0, b.y1}, theme.panel.base, darken(theme.panel.base, 0.12f)));
    bevel(img, outer, {6, {-0.3f, -0.95f}, kWhite, theme.panel.dark, 0.5f, 0.3f});
    // Radius 36 is the outer 46 less the inset of 10, which keeps both curves parallel. The inset
    // of 14 below leaves a thicker lower edge.
    const Shape inner = roundedRect(Box{b.x0 + 10, b.y0 + 10, b.x1 - 10, b.y1 - 14}, 36);
    fill(img, inner,
         Paint::linear({0, b.y0}, {0, b.y1}, theme.panel.light, lighten(theme.panel.base, 0.45f)));
    innerShadow(img, inner, {{0, -3}, 3, 0, theme.panel.dark.withAlpha(0.25f)});
    fill(img, outline(outer, 1.5f), theme.panel.dark.withAlpha(0.8f), {Blend::Atop});
    return {name, std::move(img), Border{88, 84, 88, 96}};
}

Sprite insetPanel(const std::string& name, const Theme& theme) {
    const int s = 120;
    Image img(s, s);
    const Shape body = roundedRect(Box{2, 2, s - 2.0f, s - 2.0f}, 26);
    fill(img, body, darken(theme.panel.base, 0.08f).withAlpha(0.9f));
    innerShadow(img, body, {{0, 4}, 4, 0, theme.panel.dark.withAlpha(0.45f)});
    fill(img, outline(body, 1.0f), kWhite.withAlpha(0.6f), {Blend::Atop});
    return {name, std::move(img), Border{40, 40, 40, 40}};
}

Sprite header(const std::string& name, const Theme& theme) {
    const int w = 320, h = 132;
    Image img(w, h);
    const Shape body = roundedRect(Box{10, 10, w - 10.0f, h - 22.0f}, 36);
    drawButtonBody(img, body, theme.secondary, 8);
    return {name, std::move(img), Border{70, 52, 70, 66}};
}

Sprite toast(const std::string& name) {
    const int w = 192, h = 112;
    Image img(w, h);
    // Margin 8 plus radius 44 is exactly the border of 52, so a larger radius needs a larger
    // border; only 8 of the 112 rows are left to stretch.
    const Shape body = roundedRect(Box{8, 8, w - 8.0f, h - 8.0f}, 44);
    softShape(img, body, {{0, 4}, 5, 0, kBlack.withAlpha(0.35f)});
    fill(img, body,
         Paint::linear({0, 8}, {0, h - 8.0f}, Color::hex(0x2C2A40, 0.92f),
                       Color::hex(0x16142A, 0.92f)));
    fill(img, outline(body, 1.2f), kWhite.withAlpha(0.25f), {Blend::Atop});
    return {name, std::move(img), Border{52, 52, 52, 52}};
}

Sprite dot(const std::string& name, int s, const Tones& t, bool ring) {
    Image img(s, s);
    const Vec2 c{s * 0.5f, s * 0.5f};
    const Shape body = circle(c, s * 0.5f - 3);
    fill(img, body, Paint::linear(c - Vec2{0, s * 0.5f}, c + Vec2{0, s * 0.5f}, t.light, t.dark));
    bevel(img, body, {s * 0.15f, {-0.4f, -0.9f}, kWhite, t.dark, 0.5f, 0.3f});
    // The ring may paint beyond the disc's edge, and the 3 pixel margin around the disc gives it
    // room.
    if (ring) fill(img, outline(body, 1.6f), kWhite, {Blend::Over});
    return {name, std::move(img), {}};
}

Sprite tick(const Theme&) {
    const int s = 96;
    Image img(s, s);
    const Tones green{Color::hex(0xA6F27A), Color::hex(0x45C24A), Color::hex(0x1E8236)};
    const Vec2 c{s * 0.5f, s * 0.5f - 2};
    const Shape body = circle(c, 40);
    softShape(img, body, {{0, 3}, 3, 0, kBlack.withAlpha(0.35f)});
    fill(img, body, Paint::linear(c - Vec2{0, 40}, c + Vec2{0, 40}, green.light, green.dark));
    bevel(img, body, {8, {-0.4f, -0.9f}, kWhite, green.dark, 0.5f, 0.35f});
    fill(img, outline(body, 2.5f), kWhite);
    drawIcon(img, Icon::Check, {c, 70}, kWhite);
    return {"tick", std::move(img), {}};
}

Sprite ring(const std::string& name, const Theme& theme, bool filled) {
    const int s = 320;
    Image img(s, s);
    const Vec2 c{s * 0.5f, s * 0.5f};
    // Track and fill are cut from the same band, so the filled ring lies exactly over the empty
    // one.
    const Shape band = outline(circle(c, 136), 18);
    if (filled) {
        fill(img, band,
             Paint::linear({0, 0}, {0, static_cast<float>(s)}, theme.primary.light,
                           theme.primary.dark));
        bevel(img, band, {9, {-0.4f, -0.9f}, kWhite, theme.primary.dark, 0.45f, 0.3f});
    } else {
        fill(img, band, Color::hex(0x000000, 0.35f));
        innerShadow(img, band, {{0, 4}, 4, 0, kBlack.withAlpha(0.5f)});
    }
    return {name, std::move(img), {}};
}

}  // namespace

Sprite progressFrame(const Theme& theme) {
    Tones t{theme.panel.dark, darken(theme.panel.dark, 0.35f), darken(theme.panel.dark, 0.6f)};
    return pill("progress_frame", 120, 56, t, true);
}

Sprite progressFill(const Theme& theme) {
    return pill("progress_fill", 100, 40, theme.primary, false);
}

std::vector<Sprite> widgetSprites(const Theme& theme) {
    std::vector<Sprite> out;
    out.push_back(button("btn_primary", theme.primary));
    out.push_back(button("btn_secondary", theme.secondary));
    out.push_back(button("btn_disabled", metal::kSlate));
    out.push_back(roundButton("btn_round", theme.secondary, std::nullopt));
    for (Icon icon : kAllIcons) {
        // The mix of theme members and a temporary makes the whole expression a new Tones value,
        // whose life the reference extends to the end of the loop body.
        const Tones& t =
            icon == Icon::Play
                ? theme.primary
                : (icon == Icon::Close
                       ? Tones{Color::hex(0xFF9C9C), Color::hex(0xF0505E), Color::hex(0xB02A40)}
                       : theme.secondary);
        out.push_back(roundButton("btn_round_" + iconName(icon), t, icon));
        Image glyph(96, 96);
        drawIcon(glyph, icon, {{48, 47}, 92}, kWhite);
        out.push_back({"icon_" + iconName(icon), std::move(glyph), {}});
    }

    const Tones off{Color::hex(0xB9BCCB), Color::hex(0x8E92A6), Color::hex(0x656A80)};
    // The toggle is drawn at its own size; only bars stretch.
    Sprite on = pill("toggle_track_on", 160, 84, theme.primary, true);
    Sprite offTrack = pill("toggle_track_off", 160, 84, off, true);
    on.border.reset();
    offTrack.border.reset();
    out.push_back(std::move(on));
    out.push_back(std::move(offTrack));
    out.push_back(knob("toggle_knob", 84));

    Tones well{theme.panel.dark, darken(theme.panel.dark, 0.3f), darken(theme.panel.dark, 0.55f)};
    out.push_back(pill("slider_track", 96, 40, well, true));
    out.push_back(pill("slider_fill", 96, 40, theme.primary, false));
    out.push_back(knob("slider_knob", 68));
    out.push_back(progressFrame(theme));
    out.push_back(progressFill(theme));

    out.push_back(panel("panel_popup", theme));
    out.push_back(insetPanel("panel_inner", theme));
    out.push_back(header("panel_header", theme));
    out.push_back(toast("toast_bg"));

    out.push_back(dot("page_dot_on", 36, theme.primary, true));
    out.push_back(dot("page_dot_off", 36, off, false));
    out.push_back(dot("red_dot", 44,
                      {Color::hex(0xFF8A8A), Color::hex(0xF03A4A), Color::hex(0xA81E30)}, true));
    out.push_back(tick(theme));
    out.push_back(ring("revival_ring", theme, false));
    out.push_back(ring("revival_ring_fill", theme, true));
    return out;
}

}  // namespace artgen
