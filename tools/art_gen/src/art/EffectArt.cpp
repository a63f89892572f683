/*
 * Draws the small sprites for sparks, clears, bursts, confetti and score glows. Each is built in a
 * block of its own, so that sizes and images stay local, and is then moved into the list. Most are
 * white or pale light on an otherwise empty image, laid down with Screen so that overlapping parts
 * add brightness. Shapes keep a distance from the image's edge, because blur that reached it would
 * be cut off in a straight line.
 */
#include "art/EffectArt.h"

#include <string>

#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

std::vector<Sprite> effectSprites() {
    std::vector<Sprite> out;
    {
        Image img(72, 72);
        const Vec2 c{36, 36};
        // Radius 12 plus a softness of 20 reaches 32 of the 36 pixels to the edge.
        fill(img, circle(c, 12), kWhite.withAlpha(0.7f), {Blend::Screen, 1.0f, 20});
        fill(img, star(c, 34, 5, 4), kWhite, {Blend::Screen, 1.0f, 2.0f});
        // The smaller star is turned by 45 degrees, so its points fall between the long ones.
        fill(img, star(c, 18, 4, 4, kPi / 4), kWhite.withAlpha(0.7f), {Blend::Screen, 1.0f, 2.0f});
        out.push_back({"fx_spark", std::move(img), {}});
    }
    {
        Image img(40, 40);
        fill(img, circle({20, 20}, 16),
             Paint::radial({20, 20}, 18, kWhite, kWhite.withAlpha(0.0f)));
        out.push_back({"fx_dot", std::move(img), {}});
    }
    {
        // A streak along a cleared line: bright core, soft falloff; stretch it along its length.
        const int w = 512, h = 96;
        Image img(w, h);
        const Shape core = capsule({40, h * 0.5f}, {w - 40.0f, h * 0.5f}, 6);
        // The glow grows the core by 6 and blurs it by 14, so it reaches 26 pixels from the centre
        // line, well inside the 48 available.
        softShape(img, core, {{}, 14, 6, Color::hex(0xFFF6D0, 0.7f), Blend::Screen});
        fill(img, core,
             Paint::linear(
                 {40, 0}, {w - 40.0f, 0},
                 {{0, kWhite.withAlpha(0.2f)}, {0.5f, kWhite}, {1, kWhite.withAlpha(0.2f)}}),
             {Blend::Screen, 1.0f, 4});
        // The borders of 96 pixels keep the rounded ends whole; the 320 pixels between them
        // stretch, and top and bottom have no border.
        out.push_back({"fx_line_shine", std::move(img), Border{96, 0, 96, 0}});
    }
    {
        // The cell-wave clear's trail: a comet whose bright head (right) leads a tail that
        // thins and fades to the left; it is turned along the line it runs down.
        const int w = 384, h = 96;
        Image img(w, h);
        const float y = h * 0.5f;
        // The tail widens from 6 pixels on the left to 40 at the head.
        const Shape tail =
            polygon({{24, y - 3}, {w - 60.0f, y - 20}, {w - 60.0f, y + 20}, {24, y + 3}});
        softShape(img, tail, {{}, 16, 0, Color::hex(0xFFF2C0, 0.55f), Blend::Screen});
        fill(img, tail,
             Paint::linear(
                 {24, 0}, {w - 60.0f, 0},
                 {{0, kWhite.withAlpha(0.0f)}, {0.7f, kWhite.withAlpha(0.6f)}, {1, kWhite}}),
             {Blend::Screen, 1.0f, 3});
        // Centred on the tail's blunt end: a radius of 34 covers its half height of 20.
        const Vec2 head{w - 60.0f, y};
        fill(img, circle(head, 34), Paint::radial(head, 38, kWhite, kWhite.withAlpha(0.0f)),
             {Blend::Screen});
        fill(img, circle(head, 14), kWhite, {Blend::Screen, 1.0f, 3});
        out.push_back({"fx_trail", std::move(img), {}});
    }
    {
        const int s = 320;
        Image img(s, s);
        const Vec2 c{s * 0.5f, s * 0.5f};
        for (int i = 0; i < 12; ++i) {
            const float a = i * kPi / 6;
            // Rays stand 30 degrees apart and are about 13 wide. They fade out at 158 pixels, just
            // short of the edge at 160.
            const Shape ray = polygon({c, polar(c, 158, a - 0.11f), polar(c, 158, a + 0.11f)});
            fill(img, ray, Paint::radial(c, 158, kWhite.withAlpha(0.55f), kWhite.withAlpha(0.0f)),
                 {Blend::Screen, 1.0f, 3});
        }
        // Covers the centre, where the narrow tips of the rays run together.
        fill(img, circle(c, 60),
             Paint::radial(c, 70, kWhite.withAlpha(0.8f), kWhite.withAlpha(0.0f)), {Blend::Screen});
        out.push_back({"fx_burst", std::move(img), {}});
    }
    {
        // Confetti: a strip, a circle and a small star, to be tinted.
        Image strip(24, 40);
        // White to light grey from top to bottom, over just the height of the shape, so that some
        // shading remains under a tint.
        fill(strip, roundedRect({12, 20}, {7, 16}, 3),
             Paint::linear({0, 4}, {0, 36}, kWhite, Color::hex(0xD8D8D8)));
        out.push_back({"fx_confetti_0", std::move(strip), {}});
        Image round(28, 28);
        fill(round, circle({14, 14}, 10),
             Paint::linear({0, 4}, {0, 24}, kWhite, Color::hex(0xD8D8D8)));
        out.push_back({"fx_confetti_1", std::move(round), {}});
        Image st(32, 32);
        // Growing the star by 1.5 pixels blunts its thin points.
        fill(st, offset(star({16, 17}, 12, 5.5f), 1.5f),
             Paint::linear({0, 4}, {0, 28}, kWhite, Color::hex(0xD8D8D8)));
        out.push_back({"fx_confetti_2", std::move(st), {}});
    }
    {
        const int w = 360, h = 140;
        Image img(w, h);
        // The inset of 40 pixels on each side leaves room for the blur of 16. The shape is 60 high
        // with a radius of 30, so its ends are half circles.
        const Shape glow = roundedRect({w * 0.5f, h * 0.5f}, {w * 0.5f - 40, h * 0.5f - 40}, 30);
        softShape(img, glow, {{}, 16, 0, Color::hex(0xFFF2B0, 0.85f), Blend::Screen});
        out.push_back({"fx_score_shine", std::move(img), {}});
    }
    return out;
}

}  // namespace artgen
