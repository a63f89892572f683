/*
 * Paints a themed backdrop in layers, each over the last: the sky gradient, the motif the theme
 * names, a scatter of faint blocks and a vignette. The helpers take canvas units and turn them
 * into pixels through a shared Canvas, which also holds the image they paint into, so the order of
 * calls is the order of the layers. Scatter comes from generators seeded with fixed numbers plus
 * the scene, so that scenes of one theme differ. The launch backdrop takes the finished picture of
 * one theme and adds more light and blocks on top.
 */
#include "art/BackgroundArt.h"

#include <cmath>

#include "art/Palette.h"
#include "art/Rng.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

namespace {

// Everything is laid out on the 1080-wide canvas; k scales it to the image.
struct Canvas {
    // A reference: painting changes the caller's picture, and the image must outlive the Canvas.
    Image& img;
    // Pixels per canvas unit, taken from the width alone: an image 540 pixels wide gives 0.5.
    float k;
    Vec2 p(float x, float y) const { return {x * k, y * k}; }
    float l(float v) const { return v * k; }
};

void sky(Canvas& c, const Theme& t) {
    // The height in canvas units, so that the gradient spans the real image: 960 pixels at k = 0.5
    // are 1920 units.
    const float h = c.img.height() / c.k;
    fill(c.img,
         Paint::linear(c.p(0, 0), c.p(0, h), {{0, t.skyTop}, {0.5f, t.skyMid}, {1, t.skyBottom}}));
}

// The colour reaches zero alpha right at the circle's radius, so the light shows no rim.
void light(Canvas& c, Vec2 at, float radius, const Color& color) {
    fill(c.img, circle(c.p(at.x, at.y), c.l(radius)),
         Paint::radial(c.p(at.x, at.y), c.l(radius), color, color.withAlpha(0.0f)),
         {Blend::Screen});
}

void floatingBlocks(Canvas& c, const Theme& t, std::uint64_t seed, int count, float alpha) {
    // Values are drawn in sequence, so an added or moved draw changes the blocks that follow it.
    Rng rng(seed);
    const float h = c.img.height() / c.k;
    for (int i = 0; i < count; ++i) {
        // The x range overshoots the canvas on both sides, so that some blocks can be cut by the
        // edge.
        const Vec2 at{rng.range(-40, 1120), rng.range(0, h)};
        const float s = rng.range(50, 150);
        const float a = rng.range(-0.6f, 0.6f);
        const Shape sq =
            rotate(roundedRect(c.p(at.x, at.y), {c.l(s * 0.5f), c.l(s * 0.5f)}, c.l(s * 0.18f)), a,
                   c.p(at.x, at.y));
        // Blocks 0, 3, 6 and so on are white and the others take the glow colour; a count of 7
        // gives three white ones.
        const Color tone = (i % 3 == 0) ? kWhite : lighten(t.glow, 0.3f);
        fill(c.img, sq, tone.withAlpha(alpha * rng.range(0.5f, 1.0f)),
             {Blend::Screen, 1.0f, c.l(3)});
        fill(c.img, outline(sq, c.l(2.5f)), kWhite.withAlpha(alpha * 1.2f), {Blend::Screen});
    }
}

void cloud(Canvas& c, Vec2 at, float s, float alpha) {
    // The parts are united and filled once, because separate translucent puffs would show denser
    // patches where they overlap. For s = 100 the bar is 190 wide and 44 high, with a radius of
    // half its height, so its ends are round.
    const Shape body = unite({circle(c.p(at.x, at.y), c.l(s * 0.5f)),
                              circle(c.p(at.x - s * 0.55f, at.y + s * 0.15f), c.l(s * 0.36f)),
                              circle(c.p(at.x + s * 0.6f, at.y + s * 0.12f), c.l(s * 0.4f)),
                              roundedRect(c.p(at.x, at.y + s * 0.3f),
                                          {c.l(s * 0.95f), c.l(s * 0.22f)}, c.l(s * 0.22f))});
    fill(c.img, body,
         Paint::linear(c.p(0, at.y - s * 0.5f), c.p(0, at.y + s * 0.5f), kWhite.withAlpha(alpha),
                       kWhite.withAlpha(alpha * 0.55f)),
         {Blend::Over, 1.0f, c.l(6)});
}

// The weights of the two waves add up to 1, so the crest stays within `amplitude` of `baseY`: 1660
// with 60 keeps it between 1600 and 1720. Callers paint the paler, higher hill first and the
// denser one over it. Their seeds leave the scene out, so a motif's hills keep their outline from
// scene to scene.
void hills(Canvas& c, float baseY, float amplitude, const Color& color, std::uint64_t seed) {
    Rng rng(seed);
    const float phase = rng.range(0, 6.28f);
    const float k = c.k;
    const Shape ground = belowCurve(
        [=](float px) {
            // The curve is asked for in pixels but the waves are defined in canvas units;
            // converting x in and the height out keeps the same hills at any image width.
            const float x = px / k;
            return k * (baseY - amplitude * (0.6f * std::sin(x * 0.006f + phase) +
                                             0.4f * std::sin(x * 0.013f + phase * 2)));
        },
        -2.0f, c.img.width() + 2.0f, c.img.height() + 2.0f);
    fill(c.img, ground, color, {Blend::Over, 1.0f, c.l(2)});
}

void sunMotif(Canvas& c, const Theme& t, Scene scene) {
    const Vec2 sun{scene == Scene::Home ? 760.0f : 820.0f, 330};
    light(c, sun, 620, t.glow.withAlpha(0.7f));
    // Sixteen rays, pi / 8 apart, make a full turn. Each is 0.14 radians wide, about a third of
    // the spacing, and fades out by 900 units, which hides its flat outer end.
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8 + 0.1f;
        fill(c.img,
             polygon({c.p(sun.x, sun.y), polar(c.p(sun.x, sun.y), c.l(900), a - 0.07f),
                      polar(c.p(sun.x, sun.y), c.l(900), a + 0.07f)}),
             Paint::radial(c.p(sun.x, sun.y), c.l(900), kWhite.withAlpha(0.16f),
                           kWhite.withAlpha(0.0f)),
             {Blend::Screen});
    }
    // Painted after the rays so that the disc covers the point where they meet.
    fill(
        c.img, circle(c.p(sun.x, sun.y), c.l(120)),
        Paint::radial(c.p(sun.x, sun.y - 30), c.l(140), Color::hex(0xFFFDF0), Color::hex(0xFFE39A)),
        {Blend::Over, 1.0f, c.l(4)});
    // Scene counts Game, Home and Map from 0, so the seeds here are 11, 12 and 13.
    Rng rng(11 + static_cast<int>(scene));
    for (int i = 0; i < 5; ++i)
        cloud(c, {rng.range(60, 1020), rng.range(160, 900)}, rng.range(90, 170),
              rng.range(0.35f, 0.6f));
    hills(c, 1660, 60, lighten(t.skyBottom, 0.2f).withAlpha(0.55f), 3);
    hills(c, 1780, 50, t.skyBottom.withAlpha(0.8f), 4);
}

void bubbleMotif(Canvas& c, const Theme& t, Scene scene) {
    for (int i = 0; i < 6; ++i) {
        // Shafts of light 100 units wide at the top and 320 at 1500, where they have faded out.
        // They start above the image so that their upper end stays out of sight.
        const float x = 80 + i * 190.0f;
        fill(
            c.img,
            polygon({c.p(x - 40, -10), c.p(x + 60, -10), c.p(x + 260, 1500), c.p(x - 60, 1500)}),
            Paint::linear(c.p(0, 0), c.p(0, 1500), kWhite.withAlpha(0.16f), kWhite.withAlpha(0.0f)),
            {Blend::Screen, 1.0f, c.l(30)});
    }
    light(c, {540, -100}, 900, t.glow.withAlpha(0.45f));
    Rng rng(21 + static_cast<int>(scene));
    for (int i = 0; i < 38; ++i) {
        const Vec2 at{rng.range(0, 1080), rng.range(100, 1900)};
        const float r = rng.range(8, 46);
        const Shape b = circle(c.p(at.x, at.y), c.l(r));
        fill(c.img, b, kWhite.withAlpha(0.07f), {Blend::Screen});
        fill(c.img, outline(b, c.l(2)), kWhite.withAlpha(0.35f), {Blend::Screen});
        // The glint sits up and to the left, well inside the rim: for r = 40 it is 14 units off on
        // each axis and 8.8 in radius.
        fill(c.img, circle(c.p(at.x - r * 0.35f, at.y - r * 0.35f), c.l(r * 0.22f)),
             kWhite.withAlpha(0.5f), {Blend::Screen, 1.0f, c.l(2)});
    }
    hills(c, 1750, 35, Color::hex(0xF4E2B0, 0.5f), 5);
    hills(c, 1820, 25, Color::hex(0xE8CF92, 0.7f), 6);
}

// Two equal circles, shifted apart, overlap in a pointed lens. For len = 100 the radius is 70 and
// the centres are 38.5 off the middle, giving a leaf about 117 long and 63 thick. Unlike the other
// helpers it expects pixels, so the caller converts first.
Shape leaf(Vec2 at, float len, float angle) {
    const float r = len * 0.7f;
    const Shape lens =
        intersect(circle(at + Vec2{0, -r * 0.55f}, r), circle(at + Vec2{0, r * 0.55f}, r));
    return rotate(scale(lens, 1.0f, at), angle, at);
}

void leafMotif(Canvas& c, const Theme& t, Scene scene) {
    light(c, {300, 200}, 800, t.glow.withAlpha(0.6f));
    Rng rng(31 + static_cast<int>(scene));
    for (int i = 0; i < 26; ++i) {
        const Vec2 at{rng.range(0, 1080), rng.range(0, 1900)};
        const float len = rng.range(40, 110);
        const Shape l = leaf(c.p(at.x, at.y), c.l(len), rng.range(0, 6.28f));
        const Color tone = i % 2 ? lighten(t.skyMid, 0.4f) : Color::hex(0xFFF8C8);
        fill(c.img, l, tone.withAlpha(rng.range(0.18f, 0.32f)), {Blend::Over, 1.0f, c.l(2)});
    }
    hills(c, 1640, 70, lighten(t.skyBottom, 0.25f).withAlpha(0.6f), 7);
    hills(c, 1760, 55, t.skyBottom.withAlpha(0.85f), 8);
}

void starMotif(Canvas& c, const Theme& t, Scene scene) {
    light(c, {180, 420}, 620, Color::hex(0x9A6BFF, 0.35f));
    light(c, {900, 1250}, 700, Color::hex(0x4A7BFF, 0.25f));
    light(c, {540, 1900}, 800, Color::hex(0xFF7AD0, 0.18f));
    Rng rng(41 + static_cast<int>(scene));
    for (int i = 0; i < 160; ++i) {
        const Vec2 at{rng.range(0, 1080), rng.range(0, 1700)};
        const float r = rng.range(1.2f, 3.2f);
        // The softness never drops below one pixel; the floor takes effect on images narrower than
        // 720 pixels, where 1.5 units are less than that.
        fill(c.img, circle(c.p(at.x, at.y), c.l(r)), kWhite.withAlpha(rng.range(0.35f, 0.9f)),
             {Blend::Screen, 1.0f, std::max(1.0f, c.l(1.5f))});
    }
    for (int i = 0; i < 10; ++i) {
        const Vec2 at{rng.range(40, 1040), rng.range(60, 1500)};
        const float r = rng.range(9, 18);
        fill(c.img, circle(c.p(at.x, at.y), c.l(r * 0.6f)), kWhite.withAlpha(0.3f),
             {Blend::Screen, 1.0f, c.l(r)});
        fill(c.img, star(c.p(at.x, at.y), c.l(r), c.l(r * 0.16f), 4), kWhite.withAlpha(0.85f),
             {Blend::Screen});
    }
    const Vec2 moon{scene == Scene::Home ? 820.0f : 860.0f, 260};
    light(c, moon, 330, t.glow.withAlpha(0.45f));
    // The bite is shifted right and up by about 49 units. As 49 + 80 exceeds 92 it breaks through
    // that side, leaving the crescent thickest at the lower left.
    const Shape crescent = subtract(circle(c.p(moon.x, moon.y), c.l(92)),
                                    circle(c.p(moon.x + 42, moon.y - 26), c.l(80)));
    fill(c.img, crescent,
         Paint::linear(c.p(moon.x - 90, 0), c.p(moon.x + 60, 0), Color::hex(0xFFF7DA),
                       Color::hex(0xFFD98A)),
         {Blend::Over, 1.0f, c.l(2)});
    hills(c, 1700, 80, Color::hex(0x2A2070, 0.8f), 9);
    hills(c, 1800, 60, Color::hex(0x150F40, 0.95f), 10);
}

}  // namespace

// The sky must come first, as it fills the whole image. Motifs are placed for a height of 1920
// units, while the sky, the blocks and the vignette follow the real height. A motif without a case
// here gets just those layers.
Image background(const Theme& theme, Scene scene, int width, int height) {
    Image img(width, height);
    Canvas c{img, static_cast<float>(width) / kScreenWidth};
    sky(c, theme);
    switch (theme.motif) {
        case Motif::Sun:
            sunMotif(c, theme, scene);
            break;
        case Motif::Bubbles:
            bubbleMotif(c, theme, scene);
            break;
        case Motif::Leaves:
            leafMotif(c, theme, scene);
            break;
        case Motif::Stars:
            starMotif(c, theme, scene);
            break;
    }
    // The play screen stays calm where the board sits; the menus get more.
    const int blocks = scene == Scene::Game ? 7 : 12;
    // Steps of 7 per theme leave room for the three scenes, so neighbouring themes share no seed:
    // id 1 uses 107 to 109 and id 2 starts at 114.
    floatingBlocks(c, theme, 100 + theme.id * 7 + static_cast<int>(scene), blocks,
                   scene == Scene::Game ? 0.05f : 0.07f);
    // A gentle vignette draws the eye to the middle.
    const float h = static_cast<float>(height) / c.k;
    // The ellipse is clear out to 0.6 of its radii. Across, that is 540 of 900 units, so the
    // middles of the sides stay clear and the corners darken most.
    fill(img, Paint::radial(c.p(540, h * 0.48f), {c.l(900), c.l(1300)},
                            {{0.6f, kBlack.withAlpha(0.0f)}, {1.0f, kBlack.withAlpha(0.22f)}}));
    return img;
}

Image loadingBackground(int width, int height) {
    const Theme& t = themeById(4);
    Image img = background(t, Scene::Home, width, height);
    Canvas c{img, static_cast<float>(width) / kScreenWidth};
    // Added after the vignette, so these layers are not darkened by it.
    light(c, {540, 760}, 700, Color::hex(0xB9A6FF, 0.35f));
    floatingBlocks(c, t, 777, 4, 0.06f);
    return img;
}

}  // namespace artgen
