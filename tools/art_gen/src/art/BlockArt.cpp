/*
 * Draws the faces of the game's blocks and the sprites that go with them: highlights, shadow and
 * ghost. A face is built from the tones of its colour by one of four painters, which lay down the
 * body first and then shading, reflections and a thin dark outline. Measures are fractions of the
 * block's size, so a preview and a full sprite share their proportions. The sprite builder runs
 * through colours and styles, then adds the pieces that do not depend on a colour.
 */
#include "art/BlockArt.h"

#include <string>

#include "raster/Effects.h"

namespace artgen {

namespace {

using namespace shapes;

// Every style is drawn in a frame of `size` around centre; u and v go from -0.5 to 0.5.
struct Frame {
    Vec2 c;
    // The side of the block in pixels; it turns the fractions below into lengths.
    float s;
    Vec2 at(float u, float v) const { return {c.x + u * s, c.y + v * s}; }
    float len(float k) const { return k * s; }
};

// Radii are fractions of the size: on a block of 113 pixels, 0.26 gives about 29 and the default
// about 18. The default case has to go with the one in drawBlock, so that an unlisted style gets
// the glossy outline with the glossy paint.
float cornerRadius(int style) {
    switch (style) {
        case 1:
            return 0.09f;
        case 2:
            return 0.26f;
        case 3:
            return 0.15f;
        default:
            return 0.16f;
    }
}

Shape silhouette(const Frame& f, int style) {
    // Each side is pulled in by a quarter pixel, which leaves the smoothed edge some room inside
    // the square: 113 pixels become 112.5.
    return roundedRect(f.c, {f.len(0.5f) - 0.25f, f.len(0.5f) - 0.25f}, f.len(cornerRadius(style)));
}

void glossy(Image& img, const Frame& f, const Tones& t) {
    const Shape body = silhouette(f, 0);
    fill(img, body,
         Paint::linear(f.at(0, -0.5f), f.at(0, 0.5f),
                       {{0.0f, t.light}, {0.45f, t.base}, {1.0f, t.dark}}));
    // The light direction points up and to the left. The other bevels in this file use the same
    // one, so blocks of different styles look lit alike when they lie side by side.
    bevel(img, body, {f.len(0.11f), {-0.5f, -0.85f}, kWhite, darken(t.dark, 0.4f), 0.7f, 0.55f});
    // A slightly raised face inside the rim.
    const Shape face =
        roundedRect(f.c + Vec2{0, f.len(-0.01f)}, {f.len(0.36f), f.len(0.36f)}, f.len(0.1f));
    // Atop paints just where the body already has coverage, so the details cannot widen the
    // silhouette.
    fill(img, face, Paint::linear(f.at(0, -0.36f), f.at(0, 0.36f), lighten(t.base, 0.18f), t.base),
         {Blend::Atop, 0.75f});
    fill(img, outline(face, f.len(0.008f)), darken(t.dark, 0.1f).withAlpha(0.25f), {Blend::Atop});
    // Gloss across the upper half.
    const Shape gloss = intersect(face, ellipse(f.at(0, -0.3f), {f.len(0.42f), f.len(0.22f)}));
    fill(img, gloss,
         Paint::linear(f.at(0, -0.4f), f.at(0, -0.1f), kWhite.withAlpha(0.55f),
                       kWhite.withAlpha(0.05f)),
         {Blend::Screen});
    fill(img, circle(f.at(-0.3f, -0.3f), f.len(0.045f)), kWhite.withAlpha(0.9f),
         {Blend::Atop, 1.0f, f.len(0.03f)});
    fill(img, outline(body, f.len(0.006f)), darken(t.dark, 0.35f).withAlpha(0.5f), {Blend::Atop});
}

// Four facets run from the square's edge to an inner table, and their brightness makes the cut:
// top lightest, then left, right and bottom. The points go clockwise from the upper left, with a
// beside ia and so on, and each facet is cut by the body because its outer corners are square.
void jewel(Image& img, const Frame& f, const Tones& t) {
    const Shape body = silhouette(f, 1);
    const float k = 0.3f;  // inner table half size
    const Vec2 a = f.at(-0.5f, -0.5f), b = f.at(0.5f, -0.5f), c = f.at(0.5f, 0.5f),
               d = f.at(-0.5f, 0.5f);
    const Vec2 ia = f.at(-k, -k), ib = f.at(k, -k), ic = f.at(k, k), id = f.at(-k, k);
    // A base coat under the facets, so that no gap shows through where their smoothed edges meet.
    fill(img, body, t.base);
    fill(img, intersect(body, polygon({a, b, ib, ia})),
         Paint::linear(f.at(0, -0.5f), f.at(0, -k), lighten(t.light, 0.35f), t.light));
    fill(
        img, intersect(body, polygon({a, ia, id, d})),
        Paint::linear(f.at(-0.5f, 0), f.at(-k, 0), lighten(t.base, 0.35f), lighten(t.base, 0.15f)));
    fill(img, intersect(body, polygon({b, c, ic, ib})),
         Paint::linear(f.at(0.5f, 0), f.at(k, 0), darken(t.base, 0.22f), darken(t.base, 0.08f)));
    fill(img, intersect(body, polygon({d, id, ic, c})),
         Paint::linear(f.at(0, 0.5f), f.at(0, k), darken(t.dark, 0.2f), t.dark));
    const Shape table = polygon({ia, ib, ic, id});
    fill(img, table,
         Paint::radial(f.at(-0.12f, -0.14f), f.len(0.5f), lighten(t.base, 0.3f),
                       darken(t.base, 0.04f)));
    // Bright seams where the facets meet catch the light.
    const float seam = f.len(0.008f);
    // The seams start at the square's corners, which lie outside the rounded body, so they are
    // clipped to it.
    for (auto [p, q] : {std::pair{a, ia}, std::pair{b, ib}, std::pair{c, ic}, std::pair{d, id}}) {
        fill(img, intersect(body, capsule(p, q, seam)), kWhite.withAlpha(0.35f), {Blend::Atop});
    }
    fill(img, outline(table, seam), kWhite.withAlpha(0.3f), {Blend::Atop});
    // Sparkle on the table's upper left.
    const Vec2 sp = f.at(-0.14f, -0.15f);
    fill(img, star(sp, f.len(0.11f), f.len(0.022f), 4), kWhite.withAlpha(0.85f), {Blend::Screen});
    fill(img, circle(sp, f.len(0.05f)), kWhite.withAlpha(0.5f),
         {Blend::Screen, 1.0f, f.len(0.06f)});
    fill(img, outline(body, f.len(0.006f)), darken(t.dark, 0.4f).withAlpha(0.55f), {Blend::Atop});
}

// The centre of the gradient sits above the middle, so the lower part falls into the dark tone.
// Shadow and glow along the rim come next, and the reflections last, so that nothing dulls them.
void jelly(Image& img, const Frame& f, const Tones& t) {
    const Shape body = silhouette(f, 2);
    fill(img, body,
         Paint::radial(f.at(-0.08f, -0.18f), {f.len(0.8f), f.len(0.75f)},
                       {{0.0f, lighten(t.light, 0.1f)}, {0.45f, t.base}, {1.0f, t.dark}}));
    // The upward offset puts the shadow along the bottom edge; on 113 pixels it is about 7.
    innerShadow(img, body,
                {{0, f.len(-0.06f)}, f.len(0.05f), 0, darken(t.dark, 0.35f).withAlpha(0.55f)});
    innerGlow(img, body, f.len(0.12f), lighten(t.light, 0.3f).withAlpha(0.55f), Blend::Screen);
    // The big soft reflection of a window on a sweet.
    const Shape shine = capsule(f.at(-0.22f, -0.27f), f.at(0.12f, -0.3f), f.len(0.085f));
    fill(img, shine,
         Paint::linear(f.at(0, -0.39f), f.at(0, -0.2f), kWhite.withAlpha(0.85f),
                       kWhite.withAlpha(0.25f)),
         {Blend::Screen, 1.0f, f.len(0.02f)});
    fill(img, circle(f.at(0.27f, -0.29f), f.len(0.045f)), kWhite.withAlpha(0.75f),
         {Blend::Screen, 1.0f, f.len(0.015f)});
    fill(img, capsule(f.at(0.18f, 0.33f), f.at(0.32f, 0.2f), f.len(0.03f)), kWhite.withAlpha(0.28f),
         {Blend::Screen, 1.0f, f.len(0.02f)});
    fill(img, outline(body, f.len(0.006f)), darken(t.dark, 0.35f).withAlpha(0.45f), {Blend::Atop});
}

// Works from the outside in: cushion, recessed well, shadow of the dome, then the dome itself.
// Each step covers part of the one before, so the order matters.
void stud(Image& img, const Frame& f, const Tones& t) {
    const Shape body = silhouette(f, 3);
    fill(img, body,
         Paint::linear(f.at(-0.3f, -0.5f), f.at(0.3f, 0.5f), lighten(t.base, 0.12f),
                       darken(t.base, 0.12f)));
    bevel(img, body, {f.len(0.09f), {-0.5f, -0.85f}, kWhite, darken(t.dark, 0.3f), 0.6f, 0.5f});
    // A recessed ring with a domed stud in it.
    const Shape well = circle(f.c, f.len(0.29f));
    // Dark above and light below, the reverse of the body's shading, which makes the circle read
    // as sunk in.
    fill(img, well, Paint::linear(f.at(0, -0.29f), f.at(0, 0.29f), t.dark, lighten(t.base, 0.25f)),
         {Blend::Atop});
    const Shape dome = circle(f.c, f.len(0.22f));
    // Drawn before the dome, which then hides its middle; what remains falls in the ring between
    // the radii 0.22 and 0.29, about 8 pixels wide on a full block.
    softShape(
        img, dome,
        {{0, f.len(0.03f)}, f.len(0.025f), 0, darken(t.dark, 0.3f).withAlpha(0.6f), Blend::Atop});
    fill(img, dome,
         Paint::radial(f.at(-0.07f, -0.09f), f.len(0.3f), lighten(t.light, 0.2f), t.base),
         {Blend::Atop});
    bevel(img, dome, {f.len(0.07f), {-0.5f, -0.85f}, kWhite, t.dark, 0.5f, 0.35f});
    fill(img, ellipse(f.at(-0.06f, -0.1f), {f.len(0.09f), f.len(0.05f)}), kWhite.withAlpha(0.6f),
         {Blend::Screen, 1.0f, f.len(0.04f)});
    fill(img, outline(body, f.len(0.006f)), darken(t.dark, 0.4f).withAlpha(0.5f), {Blend::Atop});
}

Image square(int size) {
    return Image(size, size);
}

// Kept translucent, from 0.2 alpha in the middle towards 0.45 outside, so that a face beneath
// still shows. It uses the silhouette of the given style, because another corner radius would
// leave a mismatched rim.
Image highlightOverlay(int style, int size) {
    Image img = square(size);
    const Frame f{{size * 0.5f, size * 0.5f}, static_cast<float>(size)};
    const Shape body = silhouette(f, style);
    fill(img, body,
         Paint::radial(f.c, f.len(0.75f), kWhite.withAlpha(0.2f), Color::hex(0xFFF4B8, 0.45f)));
    innerGlow(img, body, f.len(0.16f), kWhite.withAlpha(0.95f), Blend::Over);
    fill(img, outline(body, f.len(0.014f)), kWhite, {Blend::Over});
    return img;
}

// Unlike the overlay this is a full face with warm colours of its own, in the outline of style 0.
Image highlightFace(int size) {
    Image img = square(size);
    const Frame f{{size * 0.5f, size * 0.5f}, static_cast<float>(size)};
    const Shape body = silhouette(f, 0);
    fill(img, body,
         Paint::radial(f.at(0, -0.1f), f.len(0.75f), Color::hex(0xFFFFF4), Color::hex(0xFFD45C)));
    bevel(img, body, {f.len(0.1f), {-0.5f, -0.85f}, kWhite, Color::hex(0xC77A12), 0.8f, 0.45f});
    innerGlow(img, body, f.len(0.2f), kWhite.withAlpha(0.7f), Blend::Screen);
    fill(img, star(f.c, f.len(0.2f), f.len(0.05f), 4), kWhite.withAlpha(0.9f),
         {Blend::Screen, 1.0f, 1.5f});
    return img;
}

}  // namespace

// Paints over what the image already holds and clears nothing. A style other than 1, 2 or 3 is
// drawn glossy, negative ones included.
void drawBlock(Image& img, Vec2 centre, float size, BlockColor color, int style) {
    const Frame f{centre, size};
    const Tones t = blockTones(color);
    switch (style) {
        case 1:
            jewel(img, f, t);
            break;
        case 2:
            jelly(img, f, t);
            break;
        case 3:
            stud(img, f, t);
            break;
        default:
            glossy(img, f, t);
            break;
    }
}

// The style number becomes part of the name and also picks the painter, so renumbering styles
// changes which picture a name stands for.
std::vector<Sprite> blockSprites() {
    std::vector<Sprite> out;
    const float half = kBlockSize * 0.5f;
    for (BlockColor c : kBlockColors) {
        for (int style = 0; style < kBlockStyles; ++style) {
            Image img = square(kBlockSize);
            drawBlock(img, {half, half}, kBlockSize, c, style);
            out.push_back(
                {"block_" + blockColorName(c) + "_" + std::to_string(style), std::move(img), {}});
        }
    }
    for (int style = 0; style < kBlockStyles; ++style) {
        out.push_back(
            {"block_highlight_" + std::to_string(style), highlightOverlay(style, kBlockSize), {}});
    }
    out.push_back({"block_highlight", highlightFace(kBlockSize), {}});

    // The shadow is larger than the piece by its blur; centre it on the piece.
    const int margin = 14;
    // The image is 141 pixels wide. The shape's lower edge lies at 70.5 + 52.5 + 7 = 130, which
    // leaves 11 pixels for the blur of 6; a larger blur or offset needs a larger margin, or the
    // shadow is cut off.
    Image shadow = square(kBlockSize + 2 * margin);
    const Vec2 sc{shadow.width() * 0.5f, shadow.height() * 0.5f};
    softShape(shadow, roundedRect(sc, {half - 4, half - 4}, 18),
              {{0, 7}, 6, 0, kBlack.withAlpha(0.42f)});
    out.push_back({"block_shadow", std::move(shadow), {}});

    Image ghost = square(kBlockSize);
    // The inset of 2 pixels keeps the outline inside the image, and the radius of 18 is close to
    // that of a glossy block.
    const Shape body = roundedRect({half, half}, {half - 2, half - 2}, 18);
    fill(ghost, body, kWhite.withAlpha(0.22f));
    innerGlow(ghost, body, 16, kWhite.withAlpha(0.5f), Blend::Over);
    fill(ghost, outline(body, 2.0f), kWhite.withAlpha(0.85f));
    out.push_back({"block_ghost", std::move(ghost), {}});
    return out;
}

}  // namespace artgen
