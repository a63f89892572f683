/*
 * Draws the adventure mode's landscapes, framed covers and map sprites. A landscape starts as a
 * sky gradient, is painted by one of four land functions with the colours lookOf picks, and ends
 * with a few game blocks in front. The cover function clips such a scene into a white frame, and
 * adventureSprites collects the covers with the gift boxes, map pin, nodes and upright bars. The
 * land functions share one random generator seeded from adventure and variant, so adding or moving
 * a draw changes everything drawn after it.
 */
#include "art/AdventureArt.h"

#include <cmath>
#include <string>

#include "art/BlockArt.h"
#include "art/Icons.h"
#include "art/Rng.h"
#include "art/TreasureArt.h"
#include "art/Unit.h"
#include "art/WidgetArt.h"
#include "raster/Effects.h"

namespace artgen {

using namespace shapes;

namespace {

// The accent plays a different part in each land: crystals, coral, the sun's glow or the bands of
// light in the sky.
struct SceneLook {
    Color skyTop, skyBottom, far, near, accent;
};

// The default palette belongs to the peaks. The switch in adventureScene falls back to the same
// land, so a new id needs a case in both.
SceneLook lookOf(int id) {
    switch (id) {
        case 1:
            return {Color::hex(0x3B2470), Color::hex(0x7A4FC8), Color::hex(0x52328F),
                    Color::hex(0x2A1652), Color::hex(0xD9A8FF)};
        case 2:
            return {Color::hex(0x5FE0E8), Color::hex(0x1878B0), Color::hex(0x1F6E98),
                    Color::hex(0x0E4A70), Color::hex(0xFF8FA8)};
        case 3:
            return {Color::hex(0xFFC878), Color::hex(0xFF8A5A), Color::hex(0xE8A458),
                    Color::hex(0xC27A3A), Color::hex(0xFFF0A0)};
        default:
            return {Color::hex(0x1E3A78), Color::hex(0x7FC8F0), Color::hex(0xB8DCF5),
                    Color::hex(0xEAF6FF), Color::hex(0x8CFFD8)};
    }
}

// Sum of a long and a short wave, at most |a1| + |a2| high. The waves repeat after about 698 and
// 299 units, so an 800 unit wide scene shows roughly one and nearly three of them. Scaling the
// phase by 1.7 for the second changes the outline instead of just sliding it.
float ridge(float x, float phase, float a1, float a2) {
    return a1 * std::sin(x * 0.009f + phase) + a2 * std::sin(x * 0.021f + phase * 1.7f);
}

void ground(Image& img, float k, float base, float a1, float a2, float phase, const Color& color) {
    fill(img,
         belowCurve([=](float px) { return k * (base - ridge(px / k, phase, a1, a2)); }, -2,
                    img.width() + 2.0f, img.height() + 2.0f),
         color, {Blend::Over, 1.0f, 1.5f});
}

void crystalCave(Image& img, float k, Rng& rng, const SceneLook& l) {
    // Back from pixels to scene units: w comes out as 800, and h follows the picture's
    // proportions. A 256 x 144 cover has k = 0.32 and h = 450.
    const float w = img.width() / k, h = img.height() / k;
    for (int i = 0; i < 9; ++i) {
        const float x = rng.range(0, w);
        const float height = rng.range(h * 0.25f, h * 0.6f);
        const float half = rng.range(18, 40);
        const float tilt = rng.range(-0.3f, 0.3f);
        const Vec2 base{x * k, h * k};
        // An upright shaft with a pointed top, turned about the middle of its foot. The point adds
        // 1.4 times the half width, so a shaft of 200 with a half width of 20 is 228 tall.
        const Shape cr =
            rotate(polygon({base + Vec2{-half * k, 0}, base + Vec2{-half * k, -height * k},
                            base + Vec2{0, -(height + half * 1.4f) * k},
                            base + Vec2{half * k, -height * k}, base + Vec2{half * k, 0}}),
                   tilt, base);
        fill(img, cr,
             Paint::linear({0, (h - height) * k}, {0, h * k}, l.accent.withAlpha(0.85f), l.far),
             {Blend::Over, 1.0f, 1.5f});
        // The dividing line is the crystal's own axis, tilted by the same angle, so the lighter
        // facet follows the crystal. Intersecting keeps the light off the background.
        fill(img,
             intersect(cr, halfPlane(base + rotate(Vec2{0, 0}, tilt),
                                     base + rotate(Vec2{0, -1000 * k}, tilt))),
             kWhite.withAlpha(0.2f), {Blend::Atop});
    }
    // Drawn last to hide the feet. A tilt of 0.3 lifts the corner of a 40 unit half width by about
    // 12 units, while at h = 450 the floor is at least 45 - 28 = 17 units deep.
    ground(img, k, h * 0.9f, 18, 10, rng.range(0, 6), l.near);
}

void reef(Image& img, float k, Rng& rng, const SceneLook& l) {
    const float w = img.width() / k, h = img.height() / k;
    for (int i = 0; i < 5; ++i) {
        // Five light beams, at 0, 200, 400, 600 and 800 units. Each widens from 70 units at the
        // top to 220 at the bottom and fades out on the way down.
        const float x = i * w / 4.0f;
        fill(img,
             polygon({{(x - 30) * k, 0},
                      {(x + 40) * k, 0},
                      {(x + 160) * k, h * k},
                      {(x - 60) * k, h * k}}),
             Paint::linear({0, 0}, {0, h * k}, kWhite.withAlpha(0.18f), kWhite.withAlpha(0.0f)),
             {Blend::Screen, 1.0f, 12 * k});
    }
    ground(img, k, h * 0.82f, 14, 6, rng.range(0, 6), l.far);
    for (int i = 0; i < 7; ++i) {
        const Vec2 b{rng.range(0, w) * k, h * 0.85f * k};
        const float s = rng.range(40, 80) * k;
        // Trunk and arms are united before filling, because the colour is slightly transparent and
        // overlapping strokes would show as darker or lighter patches.
        std::vector<Shape> arms{capsule(b, b + Vec2{0, -s}, s * 0.12f)};
        arms.push_back(capsule(b + Vec2{0, -s * 0.4f}, b + Vec2{-s * 0.4f, -s * 0.8f}, s * 0.1f));
        arms.push_back(capsule(b + Vec2{0, -s * 0.55f}, b + Vec2{s * 0.45f, -s * 0.95f}, s * 0.1f));
        fill(img, unite(arms), l.accent.withAlpha(0.9f), {Blend::Over, 1.0f, 1.5f});
    }
    for (int i = 0; i < 14; ++i) {
        const Shape b =
            circle({rng.range(0, w) * k, rng.range(0, h * 0.8f) * k}, rng.range(4, 14) * k);
        fill(img, outline(b, 1.5f * k), kWhite.withAlpha(0.5f), {Blend::Screen});
    }
    ground(img, k, h * 0.93f, 8, 4, rng.range(0, 6), Color::hex(0xF2D9A0));
}

void dunes(Image& img, float k, Rng& rng, const SceneLook& l) {
    const float w = img.width() / k, h = img.height() / k;
    const Vec2 sun{w * rng.range(0.6f, 0.8f) * k, h * 0.32f * k};
    // The glow reaches zero alpha exactly at its radius, so it has no visible rim. It extends down
    // to 0.82 of the height, and the dunes drawn afterwards cover its lower part.
    fill(img, circle(sun, h * 0.5f * k),
         Paint::radial(sun, h * 0.5f * k, l.accent.withAlpha(0.6f), l.accent.withAlpha(0.0f)),
         {Blend::Screen});
    fill(img, circle(sun, h * 0.13f * k), Color::hex(0xFFF8E0), {Blend::Over, 1.0f, 2});
    ground(img, k, h * 0.7f, 30, 10, rng.range(0, 6), l.far);
    ground(img, k, h * 0.85f, 26, 8, rng.range(0, 6), l.near);
    for (int i = 0; i < 3; ++i) {
        const Vec2 b{rng.range(0.1f, 0.9f) * w * k, h * 0.84f * k};
        const float s = rng.range(36, 56) * k;
        // A cactus: each arm is a short level piece and an upright one sharing an end point. The
        // left arm leaves the trunk at 0.45 of its height and ends at 0.75; the right one runs
        // from 0.6 to 0.85.
        fill(img,
             unite({capsule(b, b + Vec2{0, -s}, s * 0.13f),
                    capsule(b + Vec2{0, -s * 0.45f}, b + Vec2{-s * 0.3f, -s * 0.45f}, s * 0.1f),
                    capsule(b + Vec2{-s * 0.3f, -s * 0.45f}, b + Vec2{-s * 0.3f, -s * 0.75f},
                            s * 0.1f),
                    capsule(b + Vec2{0, -s * 0.6f}, b + Vec2{s * 0.3f, -s * 0.6f}, s * 0.1f),
                    capsule(b + Vec2{s * 0.3f, -s * 0.6f}, b + Vec2{s * 0.3f, -s * 0.85f},
                            s * 0.1f)}),
             Color::hex(0x4E8A4A), {Blend::Over, 1.0f, 1.5f});
    }
}

void peaks(Image& img, float k, Rng& rng, const SceneLook& l) {
    const float w = img.width() / k, h = img.height() / k;
    for (int i = 0; i < 3; ++i) {
        // The three bands start at 0.2, 0.28 and 0.36 of the height. Each wave swings 30 units
        // around y, and its gradient begins at y - 30, so even the highest crest starts out
        // transparent.
        const float y = h * (0.2f + 0.08f * i);
        fill(img,
             belowCurve([=](float px) { return k * (y + 30 * std::sin(px / k * 0.01f + i)); }, -2,
                        img.width() + 2.0f, (y + 90) * k),
             Paint::linear({0, (y - 30) * k}, {0, (y + 90) * k}, l.accent.withAlpha(0.0f),
                           l.accent.withAlpha(0.35f)),
             {Blend::Screen, 1.0f, 20 * k});
    }
    for (int i = 0; i < 4; ++i) {
        const float cx = rng.range(0, w), top = rng.range(h * 0.25f, h * 0.45f),
                    half = rng.range(w * 0.18f, w * 0.3f);
        const Shape m =
            polygon({{(cx - half) * k, h * k}, {cx * k, top * k}, {(cx + half) * k, h * k}});
        // This land's near colour is the paler one, so the summits look snowy and the slopes
        // darken towards the foot.
        fill(img, m, Paint::linear({0, top * k}, {0, h * k}, l.near, l.far),
             {Blend::Over, 1.0f, 1.5f});
        // A vertical line through the summit splits the mountain, and one side gets a bluish shade
        // that gives it volume.
        fill(img, intersect(m, halfPlane({cx * k, top * k}, {cx * k, h * k})),
             Color::hex(0x6A8CC0, 0.35f), {Blend::Atop});
    }
    ground(img, k, h * 0.9f, 10, 5, rng.range(0, 6), kWhite);
    for (int i = 0; i < 30; ++i) {
        fill(img, circle({rng.range(0, w) * k, rng.range(0, h) * k}, rng.range(1.5f, 3.5f) * k),
             kWhite.withAlpha(0.8f), {Blend::Screen, 1.0f, 1.5f});
    }
}

// Draws three states from two flags: neither set gives a closed box with a glow behind it, locked
// adds a lock badge, and opened lifts the lid and adds a check badge. The two badges share one
// place, so the flags are not meant to be set together.
Sprite giftBox(const std::string& name, const Tones& box, const Tones& ribbon, bool locked,
               bool opened) {
    const int s = 160;
    Image img(s, s);
    const Unit u{{s * 0.5f, s * 0.52f}, 150};
    if (!locked && !opened) {
        fill(img, circle(u.centre, u.len(0.5f)),
             Paint::radial(u.centre, u.len(0.5f), Color::hex(0xFFF2A0, 0.8f),
                           Color::hex(0xFFF2A0, 0.0f)),
             {Blend::Screen});
    }
    const Shape body = roundedRect(u.at(0, 0.15f), u.extent(0.32f, 0.25f), u.len(0.05f));
    // An opened lid floats just above the box, tipped back as if it had popped.
    const float lidLift = opened ? -0.13f : 0.0f;
    const float lidTilt = opened ? -0.22f : 0.0f;
    // Closed, the lid spans -0.21 to -0.03 and overlaps the box, whose top is at -0.1. Opened, the
    // lift of -0.13 moves its lower edge to about -0.16 before tilting, which leaves a gap for the
    // light.
    const Vec2 lidCentre = u.at(opened ? -0.04f : 0.0f, -0.12f + lidLift);
    const Shape lid =
        rotate(roundedRect(lidCentre, u.extent(0.37f, 0.09f), u.len(0.04f)), lidTilt, lidCentre);
    // One shade for the united shape, so the lid casts none onto the box.
    softShape(img, unite(body, lid),
              {{0, u.len(0.03f)}, u.len(0.025f), 0, kBlack.withAlpha(0.35f)});
    // Painted before the box and lid, so they cover the light and it shows only around them and
    // through the gap.
    if (opened) {
        fill(img, circle(u.at(0, -0.05f), u.len(0.3f)),
             Paint::radial(u.at(0, -0.05f), u.len(0.3f), Color::hex(0xFFF6C0, 0.95f),
                           Color::hex(0xFFF6C0, 0.0f)),
             {Blend::Screen});
    }
    fill(img, body, Paint::linear(u.at(0, -0.1f), u.at(0, 0.4f), box.base, box.dark));
    bevel(img, body, {u.len(0.04f), {-0.4f, -0.9f}, kWhite, box.dark, 0.4f, 0.3f});
    fill(img, intersect(body, roundedRect(u.at(0, 0.15f), u.extent(0.065f, 0.3f), 0)),
         Paint::linear(u.at(-0.065f, 0), u.at(0.065f, 0), ribbon.light, ribbon.dark),
         {Blend::Atop});
    fill(img, lid,
         Paint::linear(u.at(0, -0.21f + lidLift), u.at(0, -0.03f + lidLift), box.light, box.base));
    bevel(img, lid, {u.len(0.035f), {-0.4f, -0.9f}, kWhite, box.dark, 0.4f, 0.3f});
    // Turned by the same angle about the same centre as the lid, so the ribbon stays in line when
    // the lid tips.
    fill(img,
         intersect(lid,
                   rotate(roundedRect(lidCentre, u.extent(0.07f, 0.2f), 0), lidTilt, lidCentre)),
         Paint::linear(u.at(-0.07f, 0), u.at(0.07f, 0), ribbon.light, ribbon.dark), {Blend::Atop});
    if (!opened) {
        const Vec2 knot = u.at(0, -0.22f);
        const Shape bow =
            unite({rotate(ellipse(knot + u.extent(-0.09f, -0.03f), u.extent(0.09f, 0.05f)), -0.5f,
                          knot + u.extent(-0.09f, -0.03f)),
                   rotate(ellipse(knot + u.extent(0.09f, -0.03f), u.extent(0.09f, 0.05f)), 0.5f,
                          knot + u.extent(0.09f, -0.03f)),
                   circle(knot, u.len(0.04f))});
        fill(img, bow,
             Paint::linear(knot - u.extent(0, 0.09f), knot + u.extent(0, 0.05f), ribbon.light,
                           ribbon.dark));
        fill(img, outline(bow, u.len(0.006f)), darken(ribbon.dark, 0.3f), {Blend::Atop});
    }
    // Outlining the union leaves no line inside the overlap of lid and box.
    fill(img, outline(unite(body, lid), u.len(0.007f)), darken(box.dark, 0.35f), {Blend::Atop});
    if (locked) {
        const Vec2 badge = u.at(0.24f, 0.26f);
        const Shape disc = circle(badge, u.len(0.13f));
        fill(img, disc,
             Paint::linear(badge - u.extent(0, 0.13f), badge + u.extent(0, 0.13f),
                           Color::hex(0x6E7390), Color::hex(0x3E4258)));
        fill(img, outline(disc, u.len(0.012f)), kWhite);
        fill(img, iconShape(Icon::Lock, {badge, u.len(0.22f)}), kWhite);
    }
    if (opened) {
        const Vec2 badge = u.at(0.24f, 0.26f);
        const Shape disc = circle(badge, u.len(0.13f));
        fill(img, disc,
             Paint::linear(badge - u.extent(0, 0.13f), badge + u.extent(0, 0.13f),
                           Color::hex(0x8CEB6A), Color::hex(0x2E9A3E)));
        fill(img, outline(disc, u.len(0.012f)), kWhite);
        fill(img, iconShape(Icon::Check, {badge, u.len(0.24f)}), kWhite);
    }
    // The empty last member is the border: this sprite has none.
    return {name, std::move(img), {}};
}

Sprite cursor(const Theme& theme) {
    const int w = 120, h = 150;
    Image img(w, h);
    const Vec2 c{w * 0.5f, 52};
    // The triangle meets the circle almost as a tangent, which makes the pin's outline smooth. Its
    // upper corners at (36, 22) lie about 42.2 from the centre, against a radius of 42. Changing
    // the radius or the tip means moving these corners too.
    const Shape pin =
        unite(circle(c, 42), polygon({c + Vec2{-36, 22}, c + Vec2{36, 22}, {w * 0.5f, h - 12.0f}}));
    fill(img, ellipse({w * 0.5f, h - 10.0f}, {22, 6}), kBlack.withAlpha(0.3f),
         {Blend::Over, 1.0f, 4});
    softShape(img, pin, {{0, 3}, 3, 0, kBlack.withAlpha(0.3f)});
    fill(img, pin, Paint::linear({0, 10}, {0, h - 12.0f}, theme.primary.light, theme.primary.dark));
    bevel(img, pin, {8, {-0.4f, -0.9f}, kWhite, theme.primary.dark, 0.5f, 0.35f});
    fill(img, outline(pin, 1.5f), darken(theme.primary.dark, 0.35f), {Blend::Atop});
    fill(img, circle(c, 28), kWhite);
    fill(img, offset(star(c + Vec2{0, 1}, 20, 9), 1.5f),
         Paint::linear(c - Vec2{0, 20}, c + Vec2{0, 20}, Color::hex(0xFFE07A),
                       Color::hex(0xFF9A1E)));
    return {"map_cursor", std::move(img), {}};
}

Sprite node(const std::string& name, const Tones& t) {
    const int s = 96;
    Image img(s, s);
    const Vec2 c{s * 0.5f, s * 0.5f - 2};
    const Shape disc = circle(c, 40);
    softShape(img, disc, {{0, 3}, 3, 0, kBlack.withAlpha(0.35f)});
    // Goes under the coloured disc, which then leaves a white ring of 4 pixels visible. With a
    // radius of 44 around y = 46 it reaches y = 90, leaving room in the 96 pixel picture for the
    // shade below.
    fill(img, offset(disc, 4), kWhite);
    fill(img, disc, Paint::linear(c - Vec2{0, 40}, c + Vec2{0, 40}, t.light, t.dark));
    bevel(img, disc, {8, {-0.4f, -0.9f}, kWhite, t.dark, 0.5f, 0.3f});
    return {name, std::move(img), {}};
}

}  // namespace

Image adventureScene(int adventureId, int variant, int width, int height) {
    Image img(width, height);
    const SceneLook l = lookOf(adventureId);
    // Only the width sets the scale; a different height shows more or less of the land instead of
    // stretching it.
    const float k = static_cast<float>(width) / 800.0f;
    fill(img, Paint::linear({0, 0}, {0, static_cast<float>(height)}, l.skyTop, l.skyBottom));
    // Gives each pair its own seed while variants stay between 0 and 999: adventure 2, variant 3
    // uses 2003.
    Rng rng(static_cast<std::uint64_t>(adventureId * 1000 + variant));
    switch (adventureId) {
        case 1:
            crystalCave(img, k, rng, l);
            break;
        case 2:
            reef(img, k, rng, l);
            break;
        case 3:
            dunes(img, k, rng, l);
            break;
        default:
            peaks(img, k, rng, l);
            break;
    }
    // A few blocks resting in every land: this is a block game's world.
    for (int i = 0; i < 3; ++i) {
        const float s = 54 * k;
        // Even variants place the blocks at 0.2, 0.28 and 0.36 of the width, odd ones at 0.65,
        // 0.73 and 0.81. The steps are 64 units for blocks of 54, and the middle block is raised
        // by one block size.
        const Vec2 c{width * (0.2f + 0.08f * i + 0.45f * (variant % 2)),
                     height * 0.86f - s * (i == 1 ? 1.0f : 0.0f) - s * 0.5f};
        // The remainders keep both indices within their ranges. The variant shifts the colours but
        // not the styles.
        drawBlock(img, c, s, kBlockColors[(adventureId + i + variant) % kBlockColors.size()],
                  (adventureId + i) % kBlockStyles);
    }
    return img;
}

Image adventureCover(int adventureId, int width, int height) {
    Image scene = adventureScene(adventureId, 0, width, height);
    Image img(width, height);
    const Shape frame = roundedRect(img.bounds().grown(-2), height * 0.08f);
    fill(img, frame, kWhite);
    // A white rounded shape serves as the mask: drawing the scene with Atop keeps the mask's
    // alpha, so the square picture gets rounded corners. The shape is 8 pixels smaller than the
    // frame on each side, which becomes the white border.
    Image clipped(width, height);
    fill(clipped, offset(frame, -8), kWhite);
    clipped.draw(scene, 0, 0, Blend::Atop);
    // A soft inner shade keeps the picture inside its frame.
    innerShadow(clipped, offset(frame, -8), {{0, 6}, 10, 0, kBlack.withAlpha(0.35f)});
    img.draw(clipped, 0, 0);
    fill(img, outline(frame, 1.5f), Color::hex(0x000000, 0.3f), {Blend::Atop});
    return img;
}

// The pin, nodes and bars take the theme's colours, while the gift boxes and thumbnails look the
// same in every theme.
std::vector<Sprite> adventureSprites(const Theme& theme) {
    std::vector<Sprite> out;
    const Tones red{Color::hex(0xFF8A8A), Color::hex(0xEE3B4E), Color::hex(0xA51C34)};
    out.push_back(giftBox("milestone_lock", metal::kSlate,
                          Tones{Color::hex(0xE0E2EC), Color::hex(0xB0B4C6), Color::hex(0x7E8298)},
                          true, false));
    out.push_back(giftBox("milestone_ready", red, metal::kGold, false, false));
    out.push_back(giftBox("milestone_unlock", red, metal::kGold, false, true));
    out.push_back(cursor(theme));
    out.push_back(node("map_node", theme.secondary));
    out.push_back(node("map_node_done", theme.primary));
    out.push_back(node("map_node_locked", metal::kSlate));
    Sprite track = progressFrame(theme);
    // The map's bar runs upwards: the same well and fill, stood on end.
    auto upright = [](const Sprite& s, const std::string& name) {
        Image img(s.image.height(), s.image.width());
        for (int y = 0; y < img.height(); ++y) {
            // A quarter turn clockwise: the left end of the source becomes the top. In a 200 x 40
            // source, pixel (0, 0) lands at (39, 0) of a 40 x 200 picture.
            for (int x = 0; x < img.width(); ++x)
                img.at(x, y) = s.image.at(y, img.width() - 1 - x);
        }
        // The sprite passed in must have a border, as it is read without a test. Its insets trade
        // places in pairs along with the axes, so {20, 8, 20, 8} becomes {8, 20, 8, 20}.
        const Border b = *s.border;
        return Sprite{name, std::move(img), Border{b[1], b[0], b[3], b[2]}};
    };
    out.push_back(upright(track, "map_bar_track"));
    out.push_back(upright(progressFill(theme), "map_bar_fill"));
    for (int id = 1; id <= kAdventureCount; ++id) {
        out.push_back({"adventure_thumb_" + std::to_string(id), adventureCover(id, 256, 144), {}});
    }
    return out;
}

}  // namespace artgen
