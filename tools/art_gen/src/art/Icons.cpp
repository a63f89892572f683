/*
 * Turns an icon value into a sprite name and into a single vector shape. Glyphs are unions of
 * simple parts placed through the given unit, so the same code serves any size or position.
 * Details inside a glyph, such as a keyhole or a door, are subtracted instead of painted, because
 * the result is filled in one colour. The crossed-out variants reuse the plain glyphs. A new icon
 * needs a case in both switches as well as an entry in the list of all icons.
 */
#include "art/Icons.h"

namespace artgen {

using namespace shapes;

// The strings become parts of sprite names, so renaming one also changes the name its sprite is
// looked up by. A value without a case ends at "unknown".
std::string iconName(Icon icon) {
    switch (icon) {
        case Icon::Home:
            return "home";
        case Icon::Replay:
            return "replay";
        case Icon::Settings:
            return "settings";
        case Icon::Close:
            return "close";
        case Icon::Sound:
            return "sound";
        case Icon::SoundOff:
            return "sound_off";
        case Icon::Music:
            return "music";
        case Icon::MusicOff:
            return "music_off";
        case Icon::Play:
            return "play";
        case Icon::Pause:
            return "pause";
        case Icon::Back:
            return "back";
        case Icon::Lock:
            return "lock";
        case Icon::Check:
            return "check";
        case Icon::Share:
            return "share";
        case Icon::More:
            return "more";
        case Icon::Theme:
            return "theme";
        case Icon::Video:
            return "video";
        case Icon::Star:
            return "star";
    }
    return "unknown";
}

namespace {

// The magnet box and the cone overlap, so their union has no seam.
Shape speaker(const Unit& u) {
    return unite(roundedRect(u.at(-0.26f, 0), u.extent(0.09f, 0.11f), u.len(0.03f)),
                 offset(polygon({u.at(-0.22f, -0.1f), u.at(0.02f, -0.3f), u.at(0.02f, 0.3f),
                                 u.at(-0.22f, 0.1f)}),
                        u.len(0.02f)));
}

// Both heads tilt about their own centres. The beam's ends match the outer sides of the stems:
// -0.1 - 0.035 = -0.135 on the left and 0.3 + 0.035 = 0.335 on the right.
Shape note(const Unit& u) {
    const float w = u.len(0.035f);
    return unite(
        {rotate(ellipse(u.at(-0.2f, 0.24f), u.extent(0.11f, 0.08f)), -0.4f, u.at(-0.2f, 0.24f)),
         rotate(ellipse(u.at(0.2f, 0.16f), u.extent(0.11f, 0.08f)), -0.4f, u.at(0.2f, 0.16f)),
         capsule(u.at(-0.1f, 0.22f), u.at(-0.1f, -0.26f), w),
         capsule(u.at(0.3f, 0.14f), u.at(0.3f, -0.34f), w),
         polygon({u.at(-0.135f, -0.22f), u.at(0.335f, -0.38f), u.at(0.335f, -0.24f),
                  u.at(-0.135f, -0.08f)})});
}

Shape slash(const Unit& u) {
    return capsule(u.at(-0.34f, -0.34f), u.at(0.34f, 0.34f), u.len(0.05f));
}

// A gap of the slash's width around it, so that the crossed-out glyph stays legible.
Shape crossedOut(const Shape& glyph, const Unit& u) {
    // The cut must come before the union, or it would remove the slash too. It is 0.1 wide on each
    // side of the line against the slash's 0.05, which leaves 0.05 clear, and it runs on to 0.4 so
    // that the gap passes the slash's ends.
    return unite(subtract(glyph, capsule(u.at(-0.4f, -0.4f), u.at(0.4f, 0.4f), u.len(0.1f))),
                 slash(u));
}

}  // namespace

// All lengths go through the unit, so stroke widths grow with the glyph.
Shape iconShape(Icon icon, const Unit& u) {
    const float stroke = u.len(0.055f);
    switch (icon) {
        case Icon::Home: {
            const Shape roof =
                offset(polygon({u.at(0, -0.34f), u.at(0.34f, -0.02f), u.at(-0.34f, -0.02f)}),
                       u.len(0.03f));
            // The walls start at -0.1, above the roof's lower edge at -0.02, so the two parts
            // fuse.
            const Shape body = roundedRect(
                Box{u.at(-0.23f, 0).x, u.at(0, -0.1f).y, u.at(0.23f, 0).x, u.at(0, 0.32f).y},
                u.len(0.04f));
            const Shape door = roundedRect(
                Box{u.at(-0.07f, 0).x, u.at(0, 0.1f).y, u.at(0.07f, 0).x, u.at(0, 0.4f).y},
                u.len(0.03f));
            // The door reaches down to 0.4, past the walls' end at 0.32, so the cut is open at the
            // bottom and leaves no sill.
            return subtract(unite(roof, body), door);
        }
        case Icon::Replay: {
            // The ring starts at 0.55 and sweeps 2 * pi - 1.1, so it stops 0.55 short of a full
            // turn and leaves a gap of 1.1 radians. The arrow head is placed at the starting end;
            // change the 0.55 here and in the tip together.
            const Shape ring = arc(u.centre, u.len(0.26f), stroke, 0.55f, 2 * kPi - 1.1f);
            const Vec2 tip = polar(u.centre, u.len(0.26f), 0.55f);
            const Shape head =
                offset(polygon({tip + u.extent(-0.15f, -0.02f), tip + u.extent(0.1f, -0.16f),
                                tip + u.extent(0.08f, 0.14f)}),
                       u.len(0.015f));
            return unite(ring, head);
        }
        case Icon::Settings: {
            std::vector<Shape> parts{circle(u.centre, u.len(0.26f))};
            // Each tooth is built above the centre and turned in steps of 45 degrees; i = 2 gives
            // a quarter turn. The teeth overlap the disc, so the union is one solid gear.
            for (int i = 0; i < 8; ++i) {
                const float a = i * kPi / 4;
                parts.push_back(
                    rotate(roundedRect(u.at(0, -0.31f), u.extent(0.065f, 0.08f), u.len(0.025f)), a,
                           u.centre));
            }
            // The axle hole is cut from the finished union, so no part can cover it.
            return subtract(unite(parts), circle(u.centre, u.len(0.11f)));
        }
        case Icon::Close:
            return unite(capsule(u.at(-0.24f, -0.24f), u.at(0.24f, 0.24f), u.len(0.07f)),
                         capsule(u.at(0.24f, -0.24f), u.at(-0.24f, 0.24f), u.len(0.07f)));
        case Icon::Sound:
            // Both waves are centred on the same direction: 0.75 + 1.64 / 2 and 0.7 + 1.74 / 2
            // both give 1.57, a quarter turn. Changing a start without its sweep would tilt that
            // wave.
            return unite({speaker(u),
                          arc(u.at(0.04f, 0), u.len(0.14f), stroke * 0.8f, 0.75f, 1.64f),
                          arc(u.at(0.04f, 0), u.len(0.27f), stroke * 0.8f, 0.7f, 1.74f)});
        case Icon::SoundOff:
            // Calls itself just once, since the Sound case does not recurse.
            return crossedOut(iconShape(Icon::Sound, u), u);
        case Icon::Music:
            return note(u);
        case Icon::MusicOff:
            return crossedOut(note(u), u);
        case Icon::Play:
            return offset(polygon({u.at(-0.16f, -0.27f), u.at(0.27f, 0), u.at(-0.16f, 0.27f)}),
                          u.len(0.05f));
        case Icon::Pause:
            return unite(roundedRect(u.at(-0.12f, 0), u.extent(0.075f, 0.27f), u.len(0.04f)),
                         roundedRect(u.at(0.12f, 0), u.extent(0.075f, 0.27f), u.len(0.04f)));
        case Icon::Back:
            // All three strokes start at the same point with the same thickness, so the arrow's
            // tip is one round end.
            return unite({capsule(u.at(-0.24f, 0), u.at(0.26f, 0), u.len(0.065f)),
                          capsule(u.at(-0.24f, 0), u.at(-0.02f, -0.22f), u.len(0.065f)),
                          capsule(u.at(-0.24f, 0), u.at(-0.02f, 0.22f), u.len(0.065f))});
        case Icon::Lock: {
            const Shape shackle = arc(u.at(0, -0.1f), u.len(0.15f), u.len(0.055f), -kPi / 2, kPi);
            // The legs continue from the two ends of the half ring, 0.15 either side of the
            // middle, with the same stroke of 0.055. Radius and leg positions have to change
            // together.
            const Shape legs =
                unite(capsule(u.at(-0.15f, -0.1f), u.at(-0.15f, 0.02f), u.len(0.055f)),
                      capsule(u.at(0.15f, -0.1f), u.at(0.15f, 0.02f), u.len(0.055f)));
            const Shape body = roundedRect(u.at(0, 0.14f), u.extent(0.26f, 0.2f), u.len(0.06f));
            const Shape hole = unite(circle(u.at(0, 0.11f), u.len(0.05f)),
                                     capsule(u.at(0, 0.11f), u.at(0, 0.22f), u.len(0.025f)));
            // The keyhole is subtracted last, after the body has joined the shackle.
            return subtract(unite({shackle, legs, body}), hole);
        }
        case Icon::Check:
            // The shared corner at (-0.07, 0.21) joins the short and the long stroke without a
            // notch.
            return unite(capsule(u.at(-0.26f, 0.02f), u.at(-0.07f, 0.21f), u.len(0.075f)),
                         capsule(u.at(-0.07f, 0.21f), u.at(0.28f, -0.2f), u.len(0.075f)));
        case Icon::Share: {
            // The links run between the centres of the dots, so their ends are hidden inside them.
            const Vec2 a = u.at(0.2f, -0.22f), b = u.at(-0.2f, 0), c = u.at(0.2f, 0.22f);
            return unite({circle(a, u.len(0.1f)), circle(b, u.len(0.1f)), circle(c, u.len(0.1f)),
                          capsule(a, b, u.len(0.035f)), capsule(b, c, u.len(0.035f))});
        }
        case Icon::More:
            return unite({circle(u.at(-0.22f, 0), u.len(0.075f)), circle(u.centre, u.len(0.075f)),
                          circle(u.at(0.22f, 0), u.len(0.075f))});
        case Icon::Theme: {
            // A painter's palette: a bite for the thumb at the lower right, four wells of paint.
            const Shape board = subtract(ellipse(u.at(0, 0.02f), u.extent(0.36f, 0.3f)),
                                         circle(u.at(0.27f, 0.2f), u.len(0.12f)));
            const Shape wells = unite({circle(u.at(-0.19f, 0.04f), u.len(0.055f)),
                                       circle(u.at(-0.1f, -0.14f), u.len(0.055f)),
                                       circle(u.at(0.08f, -0.16f), u.len(0.055f)),
                                       circle(u.at(0.22f, -0.04f), u.len(0.055f))});
            // The wells become holes that show whatever lies behind the icon, as one fill colour
            // cannot show separate paints.
            return subtract(board, wells);
        }
        case Icon::Video: {
            const Shape body = roundedRect(u.at(-0.07f, 0), u.extent(0.24f, 0.18f), u.len(0.06f));
            const Shape lens = offset(
                polygon({u.at(0.14f, 0), u.at(0.34f, -0.14f), u.at(0.34f, 0.14f)}), u.len(0.02f));
            // The play triangle is cut out of the camera's body, clear of the lens.
            return subtract(
                unite(body, lens),
                offset(polygon({u.at(-0.13f, -0.08f), u.at(0.01f, 0), u.at(-0.13f, 0.08f)}),
                       u.len(0.01f)));
        }
        case Icon::Star:
            return offset(star(u.at(0, 0.02f), u.len(0.3f), u.len(0.14f)), u.len(0.03f));
    }
    // Reached only by a value without a case: a plain dot, so the caller still gets a drawable
    // shape.
    return circle(u.centre, u.len(0.2f));
}

}  // namespace artgen
