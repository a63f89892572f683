/*
 * Paints the reward sprites from geometric shapes: rating stars, a trophy in gold or slate, a
 * crown and a ribbon with lettering. Sizes inside the stars, trophy and crown are fractions of a
 * Unit, a centre and a length, so the same drawing code serves several pixel sizes. Each drawing
 * works from back to front, with the shadow first, then fills and bevels, and the outline late,
 * because later paint covers earlier paint. rewardSprites allocates the images, calls the painters
 * and moves the finished pixels into the returned list.
 */
#include "art/RewardArt.h"

#include "art/Lettering.h"
#include "art/Palette.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

namespace {

Sprite ratingStar(const std::string& name, int s, bool full) {
    Image img(s, s);
    const Unit u{{s * 0.5f, s * 0.5f}, s * 0.94f};
    const Shape body = offset(star(u.at(0, 0.03f), u.len(0.42f), u.len(0.2f)), u.len(0.04f));
    if (full) {
        const Tones& g = metal::kGold;
        softShape(img, body, {{0, u.len(0.03f)}, u.len(0.025f), 0, kBlack.withAlpha(0.35f)});
        fill(img, body, Paint::linear(u.at(0, -0.45f), u.at(0, 0.45f), g.light, g.dark));
        bevel(img, body, {u.len(0.08f), {-0.4f, -0.9f}, kWhite, darken(g.dark, 0.25f), 0.6f, 0.4f});
        fill(img, intersect(body, ellipse(u.at(-0.05f, -0.15f), u.extent(0.25f, 0.14f))),
             kWhite.withAlpha(0.35f), {Blend::Screen, 1.0f, u.len(0.05f)});
        // Atop keeps the image's existing alpha, so the line recolours the edge without making the
        // silhouette wider.
        fill(img, outline(body, u.len(0.01f)), darken(g.dark, 0.35f), {Blend::Atop});
    } else {
        // The socket is translucent black with a shadow on the inside, so whatever lies behind the
        // sprite stays visible and the star looks cut in.
        fill(img, body, Color::hex(0x000000, 0.28f));
        innerShadow(img, body, {{0, u.len(0.03f)}, u.len(0.03f), 0, kBlack.withAlpha(0.5f)});
        fill(img, outline(body, u.len(0.012f)), kWhite.withAlpha(0.4f), {Blend::Atop});
    }
    return {name, std::move(img), {}};
}

// Paints in fixed pixels, unlike the other drawings here, so changing w or h moves the right-hand
// parts but does not scale the band, tails or text.
Sprite ribbon(const TextRasterizer& text) {
    const int w = 680, h = 220;
    Image img(w, h);
    const Tones red{Color::hex(0xFF8A8A), Color::hex(0xEE3B4E), Color::hex(0xA51C34)};
    const float top = 50, bottom = 160;
    // Tails first, folded behind the band.
    for (int side : {-1, 1}) {
        // side mirrors the tail about the middle. On the left the outer end is x = 20 and the
        // notch is at 20 + 38 = 58; on the right they are 660 and 660 - 38 = 622, so both notches
        // point inwards.
        const float x0 = side < 0 ? 20.0f : w - 20.0f;
        const float x1 = side < 0 ? 130.0f : w - 130.0f;
        const Shape tail = polygon({{x0, top + 30},
                                    {x1, top + 30},
                                    {x1, bottom + 30},
                                    {x0, bottom + 30},
                                    {x0 - side * 38.0f, (top + bottom) * 0.5f + 30}});
        fill(img, tail, darken(red.dark, 0.05f));
        const float bandEnd = side < 0 ? 80.0f : w - 80.0f;
        // The dark triangle below the band's end is the fold that joins band and tail. It uses the
        // 30 pixels by which the tail hangs lower than the band, from y = 160 to 190.
        fill(img, polygon({{bandEnd, bottom}, {x1, bottom}, {x1, bottom + 30}}),
             darken(red.dark, 0.45f));
    }
    // Painted after the tails so that it hides their inner ends, which reach 50 pixels under it on
    // each side.
    const Shape band = polygon({{80, top}, {w - 80.0f, top}, {w - 80.0f, bottom}, {80, bottom}});
    softShape(img, band, {{0, 6}, 6, 0, kBlack.withAlpha(0.35f)});
    fill(img, band,
         Paint::linear({0, top}, {0, bottom}, {{0, red.light}, {0.5f, red.base}, {1, red.dark}}));
    fill(img, capsule({92, top + 9}, {w - 92.0f, top + 9}, 1.5f), kWhite.withAlpha(0.6f),
         {Blend::Atop});
    fill(img, capsule({92, bottom - 9}, {w - 92.0f, bottom - 9}, 1.5f),
         darken(red.dark, 0.3f).withAlpha(0.6f), {Blend::Atop});
    LetterStyle s;
    s.size = 72;
    s.outline = 7;
    s.innerOutline = 0;
    s.fill = {{0, Color::hex(0xFFFFFF)}, {1, Color::hex(0xFFE27A)}};
    s.outlineTop = Color::hex(0x7A1020);
    s.outlineBottom = Color::hex(0x4A0814);
    s.shadow = {{0, 4}, 2, 0, kBlack.withAlpha(0.4f)};
    // The lettering is measured only after drawing, then its whole image is centred on x = 340, y
    // = 105, the middle of the band.
    const Image word = letter(text, "NEW BEST!", s);
    img.draw(word, (w - word.width()) / 2,
             static_cast<int>((top + bottom) * 0.5f) - word.height() / 2);
    return {"ribbon_new_best", std::move(img), {}};
}

}  // namespace

// Draws the same silhouette in both states. The locked form takes slate tones and a darker plate,
// and leaves out the star and the highlight on the cup.
void drawTrophy(Image& img, const Unit& u, bool locked) {
    const Tones g = locked ? metal::kSlate : metal::kGold;
    // The half plane cuts the circle at its centre line and keeps the lower half as the bowl. The
    // order of its two points picks the side that is kept.
    const Shape cup =
        intersect(circle(u.at(0, -0.3f), u.len(0.34f)), halfPlane(u.at(-1, -0.3f), u.at(1, -0.3f)));
    const Shape rim = roundedRect(u.at(0, -0.32f), u.extent(0.36f, 0.035f), u.len(0.03f));
    const Shape handles =
        unite(arc(u.at(-0.3f, -0.18f), u.len(0.11f), u.len(0.03f), kPi * 1.0f, kPi * 0.9f),
              arc(u.at(0.3f, -0.18f), u.len(0.11f), u.len(0.03f), kPi * 0.1f, kPi * 0.9f));
    const Shape stem =
        polygon({u.at(-0.05f, 0.02f), u.at(0.05f, 0.02f), u.at(0.08f, 0.24f), u.at(-0.08f, 0.24f)});
    const Shape base = roundedRect(u.at(0, 0.32f), u.extent(0.22f, 0.09f), u.len(0.03f));
    const Shape foot = roundedRect(u.at(0, 0.235f), u.extent(0.14f, 0.03f), u.len(0.02f));
    // The parts overlap, for example the stem ends at 0.24 and the base starts at 0.23, so the
    // union has no gaps. It gives one shadow and one outline instead of lines where the parts
    // meet.
    const Shape whole = unite({cup, rim, handles, stem, base, foot});
    softShape(img, whole, {{0, u.len(0.025f)}, u.len(0.02f), 0, kBlack.withAlpha(0.35f)});
    // One sideways gradient spans all the parts, so the bright streak lines up from cup to base.
    // Its stop at 0.3 lies at x = -0.35 + 0.3 * 0.7 = -0.14.
    const Paint metalPaint =
        Paint::linear(u.at(-0.35f, 0), u.at(0.35f, 0),
                      {{0, g.base}, {0.3f, g.light}, {0.55f, g.base}, {1, g.dark}});
    fill(img, whole, metalPaint);
    bevel(img, cup, {u.len(0.05f), {-0.4f, -0.9f}, kWhite, g.dark, 0.4f, 0.35f});
    bevel(img, base, {u.len(0.03f), {-0.4f, -0.9f}, kWhite, g.dark, 0.4f, 0.35f});
    const Shape plate = roundedRect(u.at(0, 0.32f), u.extent(0.13f, 0.045f), u.len(0.015f));
    fill(img, plate, locked ? darken(g.dark, 0.2f) : Color::hex(0x8A4A10));
    if (!locked) {
        fill(img, offset(star(u.at(0, -0.1f), u.len(0.12f), u.len(0.055f)), u.len(0.01f)),
             Color::hex(0xFFF7C8), {Blend::Atop});
        fill(img,
             intersect(cup, capsule(u.at(-0.21f, -0.24f), u.at(-0.15f, -0.06f), u.len(0.018f))),
             kWhite.withAlpha(0.45f), {Blend::Screen, 1.0f, u.len(0.03f)});
    }
    fill(img, outline(whole, u.len(0.007f)), darken(g.dark, 0.4f), {Blend::Atop});
}

// Draws band, spikes and balls as one gold silhouette, then paints the band again on top with its
// own gradient. That second fill must follow the bevel on the spikes, whose feet reach into the
// band.
void drawCrown(Image& img, const Unit& u) {
    const Tones& g = metal::kGold;
    const Shape band = roundedRect(u.at(0, 0.22f), u.extent(0.4f, 0.09f), u.len(0.03f));
    const Shape spikes = offset(
        polygon({u.at(-0.38f, 0.15f), u.at(-0.42f, -0.22f), u.at(-0.2f, -0.02f), u.at(0, -0.32f),
                 u.at(0.2f, -0.02f), u.at(0.42f, -0.22f), u.at(0.38f, 0.15f)}),
        u.len(0.02f));
    const Shape balls =
        unite({circle(u.at(-0.42f, -0.24f), u.len(0.055f)), circle(u.at(0, -0.34f), u.len(0.06f)),
               circle(u.at(0.42f, -0.24f), u.len(0.055f))});
    const Shape whole = unite({band, spikes, balls});
    softShape(img, whole, {{0, u.len(0.03f)}, u.len(0.02f), 0, kBlack.withAlpha(0.35f)});
    fill(img, whole, Paint::linear(u.at(0, -0.4f), u.at(0, 0.32f), g.light, g.dark));
    bevel(img, unite(spikes, balls), {u.len(0.05f), {-0.4f, -0.9f}, kWhite, g.dark, 0.5f, 0.35f});
    fill(img, band, Paint::linear(u.at(0, 0.13f), u.at(0, 0.31f), g.base, g.dark));
    bevel(img, band, {u.len(0.04f), {-0.4f, -0.9f}, kWhite, g.dark, 0.5f, 0.35f});
    const Color gems[] = {Color::hex(0xF0405A), Color::hex(0x3B83F0), Color::hex(0x4CC95A)};
    for (int i = 0; i < 3; ++i) {
        // The gems sit at x = -0.2, 0 and 0.2 on the band's centre line, y = 0.22. Moving the band
        // means moving them too.
        const Vec2 p = u.at(-0.2f + 0.2f * i, 0.22f);
        const Shape gem = circle(p, u.len(0.05f));
        fill(img, gem,
             Paint::radial(p - u.extent(0.015f, 0.015f), u.len(0.06f), lighten(gems[i], 0.5f),
                           gems[i]));
        fill(img, outline(gem, u.len(0.006f)), darken(g.dark, 0.3f));
    }
    fill(img, outline(whole, u.len(0.008f)), darken(g.dark, 0.4f), {Blend::Atop});
}

std::vector<Sprite> rewardSprites(const TextRasterizer& text) {
    std::vector<Sprite> out;
    out.push_back(ratingStar("star_full", 150, true));
    out.push_back(ratingStar("star_empty", 150, false));
    out.push_back(ratingStar("star_small", 56, true));
    Image trophy(300, 320);
    // The trophy's unit is 290 long around (150, 170), so its base ends at 170 + 0.41 * 290, about
    // y = 289, and the rest of the 320 rows is free for the shadow. Each image must be fully drawn
    // before it is moved into the list.
    drawTrophy(trophy, {{150, 170}, 290}, false);
    out.push_back({"trophy", std::move(trophy), {}});
    Image locked(300, 320);
    drawTrophy(locked, {{150, 170}, 290}, true);
    out.push_back({"trophy_locked", std::move(locked), {}});
    Image crown(220, 180);
    drawCrown(crown, {{110, 96}, 200});
    out.push_back({"crown", std::move(crown), {}});
    out.push_back(ribbon(text));
    return out;
}

}  // namespace artgen
