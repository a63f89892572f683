/*
 * Paints the collectable treasures, each as a plain icon and as a smaller marker on a soft white
 * disc. treasureSprites makes the images and calls drawTreasure, which picks one painter by item
 * id. The painters share a pattern: drop shadow, body, facets or metal parts, outline, and a
 * sparkle on top. They place everything as fractions of the Unit, so one painter serves both
 * sizes.
 */
#include "art/TreasureArt.h"

#include <string>

#include "art/Palette.h"
#include "raster/Effects.h"

namespace artgen {

namespace {

using namespace shapes;

// Must run before the shape itself is filled, as it paints the shadow straight into the image.
// Both offset and blur scale with the unit: an icon unit of 117.76 moves the shadow down by about
// 4.7 pixels.
void dropShadow(Image& img, const Unit& u, const Shape& s) {
    softShape(img, s, {{0, u.len(0.04f)}, u.len(0.03f), 0, kBlack.withAlpha(0.35f)});
}

// A blurred disc gives the halo and a thin four-pointed star the glint. Screen can only brighten
// what is below, so the painters call this last, after their outlines.
void sparkle(Image& img, Vec2 p, float r) {
    fill(img, circle(p, r * 0.45f), kWhite.withAlpha(0.6f), {Blend::Screen, 1.0f, r * 0.6f});
    fill(img, star(p, r, r * 0.18f, 4), kWhite.withAlpha(0.95f), {Blend::Screen});
}

// An octagon with a smaller octagon, the table, inside it; the ring between them is split into
// eight facets.
void ruby(Image& img, const Unit& u) {
    const Shape outer = regularPolygon(u.centre, u.len(0.44f), 8, kPi / 8);
    dropShadow(img, u, outer);
    const Tones t{Color::hex(0xFF9AA5), Color::hex(0xE8203E), Color::hex(0x8A0A24)};
    fill(img, outer,
         Paint::linear(u.at(-0.3f, -0.4f), u.at(0.3f, 0.4f),
                       {{0, t.light}, {0.5f, t.base}, {1, t.dark}}));
    // Crown facets: triangles between the table and the girdle, lit by their direction.
    for (int i = 0; i < 8; ++i) {
        // Facet corners start at the same angle of kPi / 8 as both octagons, so the facets meet
        // the corners of the outer shape and of the table exactly. Changing one angle means
        // changing all three.
        const float a0 = kPi / 8 + i * kPi / 4;
        const float a1 = a0 + kPi / 4;
        const Vec2 o0 = polar(u.centre, u.len(0.44f), a0);
        const Vec2 o1 = polar(u.centre, u.len(0.44f), a1);
        const Vec2 i0 = polar(u.centre, u.len(0.24f), a0);
        const Vec2 i1 = polar(u.centre, u.len(0.24f), a1);
        // facing compares the facet's middle direction with light from the upper left and runs
        // from -1 to 1. A facet pointing straight up gives 0.8 and is lightened by 0.36; one
        // pointing right gives -0.6 and is darkened by 0.27. The minus sign in the dark case keeps
        // that amount positive.
        const float facing =
            dot(normalize(polar({0, 0}, 1, (a0 + a1) * 0.5f)), normalize(Vec2{-0.6f, -0.8f}));
        const Color c =
            facing > 0 ? lighten(t.base, 0.45f * facing) : darken(t.base, -0.45f * facing);
        fill(img, polygon({o0, o1, i1, i0}), c.withAlpha(0.85f), {Blend::Atop});
    }
    const Shape table = regularPolygon(u.centre, u.len(0.24f), 8, kPi / 8);
    fill(img, table,
         Paint::radial(u.at(-0.06f, -0.08f), u.len(0.3f), Color::hex(0xFF6A7E),
                       Color::hex(0xC8122E)),
         {Blend::Atop});
    fill(img, outline(table, u.len(0.006f)), kWhite.withAlpha(0.5f), {Blend::Atop});
    fill(img, outline(outer, u.len(0.01f)), darken(t.dark, 0.3f), {Blend::Atop});
    sparkle(img, u.at(-0.14f, -0.16f), u.len(0.13f));
}

// Stacks rim, face and star emblem, each painted over the one before.
void coin(Image& img, const Unit& u) {
    const Tones& g = metal::kGold;
    const Shape rim = circle(u.centre, u.len(0.44f));
    dropShadow(img, u, rim);
    fill(img, rim, Paint::linear(u.at(0, -0.44f), u.at(0, 0.44f), g.light, g.dark));
    bevel(img, rim, {u.len(0.06f), {-0.5f, -0.85f}, kWhite, darken(g.dark, 0.3f), 0.6f, 0.4f});
    const Shape face = circle(u.centre, u.len(0.33f));
    // The gradient runs from dark to base, against the rim's light to dark, which makes the face
    // look sunk in. The emblem goes back to light at the top and so looks raised.
    fill(img, face, Paint::linear(u.at(0, -0.33f), u.at(0, 0.33f), g.dark, g.base), {Blend::Atop});
    const Shape emblem =
        offset(star(u.centre + u.extent(0, 0.01f), u.len(0.2f), u.len(0.09f)), u.len(0.01f));
    fill(img, emblem, Paint::linear(u.at(0, -0.2f), u.at(0, 0.2f), g.light, g.base), {Blend::Atop});
    bevel(img, emblem, {u.len(0.04f), {-0.5f, -0.85f}, kWhite, darken(g.dark, 0.2f), 0.7f, 0.4f});
    fill(img, intersect(rim, capsule(u.at(-0.3f, 0.1f), u.at(0.1f, -0.3f), u.len(0.05f))),
         kWhite.withAlpha(0.35f), {Blend::Screen, 1.0f, u.len(0.03f)});
    fill(img, outline(rim, u.len(0.008f)), darken(g.dark, 0.35f), {Blend::Atop});
    sparkle(img, u.at(0.22f, -0.26f), u.len(0.11f));
}

// Paints body and lid first, then planks, bands, seam and lock, so that each metal part covers the
// wood and the ends of the parts beneath it.
void chest(Image& img, const Unit& u) {
    const Tones& w = metal::kWood;
    const Tones& g = metal::kGold;
    // Each Box edge needs only one coordinate, so the other one passed to at is ignored. This box
    // spans x from -0.42 to 0.42 and y from -0.36 to 0.02.
    const Shape lid = roundedRect(
        Box{u.at(-0.42f, -0.36f).x, u.at(0, -0.36f).y, u.at(0.42f, 0).x, u.at(0, 0.02f).y},
        u.len(0.14f));
    const Shape lidFlat = intersect(lid, halfPlane(u.at(1, -0.1f), u.at(-1, -0.1f)));
    // The first part keeps straight sides down to y = -0.1, where the rounded rectangle alone
    // would already curve inwards. The union has a round top and nearly square lower corners.
    const Shape lidTop = unite(lidFlat, roundedRect(Box{u.at(-0.42f, -0.36f).x, u.at(0, -0.36f).y,
                                                        u.at(0.42f, 0).x, u.at(0, -0.05f).y},
                                                    u.len(0.14f)));
    const Shape body =
        roundedRect(Box{u.at(-0.42f, 0).x, u.at(0, -0.04f).y, u.at(0.42f, 0).x, u.at(0, 0.38f).y},
                    u.len(0.05f));
    const Shape whole = unite(lidTop, body);
    dropShadow(img, u, whole);
    fill(img, body, Paint::linear(u.at(0, -0.04f), u.at(0, 0.38f), w.base, w.dark));
    fill(img, lidTop, Paint::linear(u.at(0, -0.36f), u.at(0, 0.0f), w.light, w.base));
    // Planks.
    for (float y : {0.1f, 0.24f}) {
        fill(img, intersect(body, capsule(u.at(-0.42f, y), u.at(0.42f, y), u.len(0.006f))),
             darken(w.dark, 0.3f).withAlpha(0.6f), {Blend::Atop});
    }
    // Gold bands, the rim between lid and body, and the lock.
    for (float x : {-0.27f, 0.27f}) {
        // The rectangle is taller than the chest and is cut to its outline, so the band follows
        // the curve of the lid without separate shapes for lid and body.
        const Shape band = intersect(whole, roundedRect(u.at(x, 0), u.extent(0.045f, 0.5f), 0));
        fill(img, band, Paint::linear(u.at(x - 0.045f, 0), u.at(x + 0.045f, 0), g.light, g.dark),
             {Blend::Atop});
    }
    // Covers y from -0.065 to 0.005 and so hides the small gap between the lid, which ends at
    // -0.05, and the body, which starts at -0.04.
    const Shape seam = roundedRect(u.at(0, -0.03f), u.extent(0.44f, 0.035f), u.len(0.02f));
    fill(img, seam, Paint::linear(u.at(0, -0.065f), u.at(0, 0.005f), g.light, g.dark));
    const Shape plate = roundedRect(u.at(0, 0.04f), u.extent(0.09f, 0.11f), u.len(0.03f));
    fill(img, plate, Paint::linear(u.at(0, -0.07f), u.at(0, 0.15f), g.light, g.dark));
    bevel(img, plate, {u.len(0.025f), {-0.5f, -0.85f}, kWhite, darken(g.dark, 0.3f), 0.6f, 0.4f});
    fill(img,
         unite(circle(u.at(0, 0.02f), u.len(0.025f)),
               polygon({u.at(-0.018f, 0.03f), u.at(0.018f, 0.03f), u.at(0.01f, 0.09f),
                        u.at(-0.01f, 0.09f)})),
         Color::hex(0x3A1C0A));
    fill(img, outline(whole, u.len(0.01f)), darken(w.dark, 0.45f), {Blend::Atop});
    // The glow of what is inside escaping under the lid.
    fill(img, capsule(u.at(-0.3f, -0.065f), u.at(0.3f, -0.065f), u.len(0.01f)),
         Color::hex(0xFFF3A0, 0.8f), {Blend::Screen, 1.0f, u.len(0.03f)});
    sparkle(img, u.at(0.3f, -0.3f), u.len(0.1f));
}

// Uses its own warmer tones instead of the shared gold.
void goldStar(Image& img, const Unit& u) {
    const Tones g{Color::hex(0xFFF6B0), Color::hex(0xFFC530), Color::hex(0xE07A10)};
    const Shape s = offset(star(u.at(0, 0.02f), u.len(0.42f), u.len(0.19f)), u.len(0.035f));
    dropShadow(img, u, s);
    fill(img, s, Paint::linear(u.at(0, -0.45f), u.at(0, 0.45f), g.light, g.dark));
    // Each arm split into a lit and a shaded half gives the star its ridge.
    const Vec2 c = u.at(0, 0.02f);
    for (int i = 0; i < 5; ++i) {
        const float a = i * 2 * kPi / 5;
        // The points lie beyond the star, 0.5 against a reach of 0.42 + 0.035 = 0.455, and the
        // triangles are then cut to the star. That way the shading reaches the edge without having
        // to match it.
        const Vec2 tip = polar(c, u.len(0.5f), a);
        const Vec2 left = polar(c, u.len(0.25f), a - kPi / 5);
        const Vec2 right = polar(c, u.len(0.25f), a + kPi / 5);
        const Vec2 dir = polar({0, 0}, 1, a);
        // The limit of -0.3 lets arms slightly turned from the light still count as lit. An arm
        // pointing up gives 0.8 and is lit; one pointing right would give -0.6 and is shaded.
        const bool lit = dot(dir, Vec2{-0.6f, -0.8f}) > -0.3f;
        fill(img, intersect(s, polygon({c, left, tip})),
             (lit ? kWhite : darken(g.dark, 0.2f)).withAlpha(lit ? 0.35f : 0.25f), {Blend::Atop});
        fill(img, intersect(s, polygon({c, tip, right})),
             darken(g.dark, 0.2f).withAlpha(lit ? 0.12f : 0.3f), {Blend::Atop});
    }
    fill(img, outline(s, u.len(0.01f)), darken(g.dark, 0.35f), {Blend::Atop});
    sparkle(img, u.at(-0.12f, -0.18f), u.len(0.1f));
}

// Builds the gem from six flat facets that share corner points, so moving a named point moves each
// facet that uses it. Tones go from light on the left to dark on the right.
void diamond(Image& img, const Unit& u) {
    const Vec2 gl = u.at(-0.44f, -0.1f), gr = u.at(0.44f, -0.1f);
    const Vec2 tl = u.at(-0.24f, -0.34f), tr = u.at(0.24f, -0.34f);
    const Vec2 bottom = u.at(0, 0.42f);
    const Shape gem = polygon({tl, tr, gr, bottom, gl});
    dropShadow(img, u, gem);
    const Tones t{Color::hex(0xE6FBFF), Color::hex(0x5CCBFF), Color::hex(0x1A5FD0)};
    // Lies under the facets, so a thin gap between two of them shows blue and not the shadow.
    fill(img, gem, t.base);
    const Vec2 m0 = u.at(-0.12f, -0.1f), m1 = u.at(0.12f, -0.1f);
    // Crown.
    fill(img, polygon({tl, tr, m1, m0}), lighten(t.light, 0.2f));
    fill(img, polygon({tl, m0, gl}), lighten(t.base, 0.35f));
    fill(img, polygon({tr, gr, m1}), t.base);
    // Pavilion.
    fill(img, polygon({gl, m0, bottom}), lighten(t.base, 0.15f));
    fill(img, polygon({m0, m1, bottom}), Paint::linear(u.at(0, -0.1f), bottom, t.light, t.base));
    fill(img, polygon({m1, gr, bottom}), t.dark);
    const float seam = u.len(0.006f);
    // The five lines cover the edges between facets; gl to gr is a single line because m0 and m1
    // lie on it. Cutting them to the gem keeps the round line ends from sticking out.
    for (auto [a, b] : {std::pair{m0, bottom}, std::pair{m1, bottom}, std::pair{gl, gr},
                        std::pair{tl, m0}, std::pair{tr, m1}}) {
        fill(img, intersect(gem, capsule(a, b, seam)), kWhite.withAlpha(0.55f), {Blend::Atop});
    }
    fill(img, outline(gem, u.len(0.01f)), darken(t.dark, 0.4f), {Blend::Atop});
    sparkle(img, u.at(-0.16f, -0.22f), u.len(0.13f));
}

// Three crystals standing in a rock, which is painted last so that it covers their flat feet.
void amethyst(Image& img, const Unit& u) {
    const Tones t{Color::hex(0xE9C8FF), Color::hex(0xA65BF0), Color::hex(0x5A1FA8)};
    // Returns the crystal's outline and its left half, which later gets a lighter tone. width is
    // half the crystal's width, and height stops at the shoulders, with the tip 1.2 half widths
    // above. For the centre one the shoulders are at 0.32 - 0.5 = -0.18 and the tip at -0.18 -
    // 0.144 = -0.324.
    auto prism = [&](Vec2 base, float width, float height, float angle) {
        const float w = u.len(width);
        const float h = u.len(height);
        std::vector<Vec2> pts{{-w, 0}, {-w, -h}, {0, -h - w * 1.2f}, {w, -h}, {w, 0}};
        // Turns the points while they are still relative to the foot and then moves them, so the
        // crystal tilts about the middle of its foot. The other order would swing it around the
        // image origin.
        for (Vec2& p : pts)
            p = base + rotate(p, angle);
        const Shape body = polygon(pts);
        const Shape leftHalf = polygon({pts[0], pts[1], pts[2], base + rotate({0, 0}, angle)});
        return std::pair{body, leftHalf};
    };
    const auto left = prism(u.at(-0.1f, 0.3f), 0.09f, 0.36f, -0.45f);
    const auto right = prism(u.at(0.12f, 0.3f), 0.085f, 0.3f, 0.5f);
    const auto centre = prism(u.at(0, 0.32f), 0.12f, 0.5f, 0.0f);
    const Shape rock = ellipse(u.at(0, 0.34f), u.extent(0.36f, 0.1f));
    dropShadow(img, u, unite({left.first, right.first, centre.first, rock}));
    // The centre crystal comes last and overlaps the other two. The gradient uses the unit's
    // coordinates, not the crystal's, so the three shade evenly with height.
    for (const auto& p : {left, right, centre}) {
        fill(img, p.first, Paint::linear(u.at(0, -0.45f), u.at(0, 0.35f), t.light, t.dark));
        fill(img, intersect(p.first, p.second), kWhite.withAlpha(0.3f), {Blend::Atop});
        fill(img, outline(p.first, u.len(0.008f)), darken(t.dark, 0.4f), {Blend::Atop});
    }
    fill(img, rock,
         Paint::linear(u.at(0, 0.25f), u.at(0, 0.44f), metal::kSlate.base, metal::kSlate.dark));
    fill(img, outline(rock, u.len(0.008f)), darken(metal::kSlate.dark, 0.4f), {Blend::Atop});
    sparkle(img, u.at(-0.04f, -0.2f), u.len(0.12f));
}

}  // namespace

// Draws into the caller's image without clearing it, so a backdrop can be painted first. Ids other
// than 1 to 5 fall through to the amethyst and raise no error; a new item without its own case
// would look like one too.
void drawTreasure(Image& img, const Unit& u, int itemId) {
    switch (itemId) {
        case 1:
            ruby(img, u);
            break;
        case 2:
            coin(img, u);
            break;
        case 3:
            chest(img, u);
            break;
        case 4:
            goldStar(img, u);
            break;
        case 5:
            diamond(img, u);
            break;
        default:
            amethyst(img, u);
            break;
    }
}

// Returns two sprites per id, in id order: treasure_1, treasure_1_attach, treasure_2 and so on.
std::vector<Sprite> treasureSprites() {
    std::vector<Sprite> out;
    for (int id = 1; id <= kTreasureCount; ++id) {
        const int icon = 128;
        Image img(icon, icon);
        drawTreasure(img, {{icon * 0.5f, icon * 0.5f}, icon * 0.92f}, id);
        out.push_back({"treasure_" + std::to_string(id), std::move(img), {}});

        const int marker = 88;
        Image m(marker, marker);
        const Vec2 c{marker * 0.5f, marker * 0.5f};
        // The disc fades to zero alpha at its rim, so no hard edge shows, and it has to be painted
        // before the treasure. Its radius is about 41 pixels; the ruby, at 0.44 of a 70.4 unit,
        // reaches about 31 and keeps a ring of glow around it.
        fill(m, circle(c, marker * 0.47f),
             Paint::radial(c, marker * 0.47f,
                           {{0.0f, kWhite.withAlpha(0.75f)},
                            {0.6f, kWhite.withAlpha(0.45f)},
                            {1.0f, kWhite.withAlpha(0.0f)}}));
        drawTreasure(m, {c, marker * 0.8f}, id);
        out.push_back({"treasure_" + std::to_string(id) + "_attach", std::move(m), {}});
    }
    return out;
}

}  // namespace artgen
