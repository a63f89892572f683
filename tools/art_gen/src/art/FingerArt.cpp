/*
 * Draws two tutorial sprites on transparent images and returns them under the names "finger" and
 * "finger_ring". The hand is assembled from simple shapes placed as fractions of a 220-pixel unit,
 * then painted from back to front: shadow, dark rim, glove, creases, cuff. The names are how
 * callers tell the sprites apart, so they matter as much as the pixels.
 */
#include "art/FingerArt.h"

#include "art/Unit.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

std::vector<Sprite> fingerSprites() {
    std::vector<Sprite> out;
    const int w = 200, h = 240;
    Image img(w, h);
    const Unit u{{w * 0.5f, h * 0.5f}, 220};
    // A gloved hand pointing up with its index finger, tilted a little to the left.
    const Shape index = capsule(u.at(-0.08f, -0.38f), u.at(-0.06f, 0.02f), u.len(0.075f));
    const Shape palm = roundedRect(u.at(0.05f, 0.17f), u.extent(0.2f, 0.19f), u.len(0.09f));
    const Shape middle = capsule(u.at(0.06f, -0.03f), u.at(0.07f, 0.08f), u.len(0.068f));
    const Shape ring = capsule(u.at(0.16f, -0.0f), u.at(0.17f, 0.1f), u.len(0.064f));
    const Shape little = capsule(u.at(0.25f, 0.04f), u.at(0.25f, 0.13f), u.len(0.055f));
    const Shape thumb = capsule(u.at(-0.2f, 0.08f), u.at(-0.1f, 0.2f), u.len(0.07f));
    const Shape cuff = roundedRect(u.at(0.07f, 0.4f), u.extent(0.17f, 0.07f), u.len(0.04f));
    Shape hand = unite({index, palm, middle, ring, little, thumb});
    // Hand and cuff turn by the same angle about the same pivot. They stay separate shapes because
    // each gets its own gradient and bevel, and a different pivot would pull them apart.
    hand = rotate(hand, -0.25f, u.at(0, 0.3f));
    const Shape cuffR = rotate(cuff, -0.25f, u.at(0, 0.3f));
    const Shape whole = unite(hand, cuffR);
    softShape(img, whole, {{4, 8}, 6, 0, kBlack.withAlpha(0.35f)});
    // The silhouette grown by 4 pixels is filled first; the hand and cuff painted over it leave
    // only a dark rim showing.
    fill(img, offset(whole, 4.0f), Color::hex(0x3A3F5C));
    fill(img, hand,
         Paint::linear(u.at(-0.2f, -0.4f), u.at(0.3f, 0.4f), kWhite, Color::hex(0xD9DEEE)));
    bevel(img, hand, {10, {-0.5f, -0.85f}, kWhite, Color::hex(0x8A90AE), 0.4f, 0.45f});
    // Knuckle creases separate the folded fingers.
    for (const Shape& f : {middle, ring, little}) {
        // The finger shapes are still unrotated here, so each needs the hand's own turn before its
        // outline lines up.
        fill(img, intersect(hand, outline(rotate(f, -0.25f, u.at(0, 0.3f)), 1.2f)),
             Color::hex(0x8A90AE, 0.8f), {Blend::Atop});
    }
    fill(img, cuffR,
         Paint::linear(u.at(0, 0.33f), u.at(0, 0.47f), Color::hex(0x7FA8FF), Color::hex(0x3A63D6)));
    bevel(img, cuffR, {6, {-0.5f, -0.85f}, kWhite, Color::hex(0x1F3A8A), 0.4f, 0.35f});
    out.push_back({"finger", std::move(img), {}});

    const int s = 128;
    Image tap(s, s);
    const Vec2 c{s * 0.5f, s * 0.5f};
    fill(tap, circle(c, 44), Paint::radial(c, 44, kWhite.withAlpha(0.0f), kWhite.withAlpha(0.35f)));
    fill(tap, outline(circle(c, 46), 4), kWhite.withAlpha(0.9f));
    // Blend::Behind lets the glow be added after the ring without covering it.
    softShape(tap, outline(circle(c, 46), 4), {{}, 5, 0, kWhite.withAlpha(0.5f), Blend::Behind});
    out.push_back({"finger_ring", std::move(tap), {}});
    return out;
}

}  // namespace artgen
