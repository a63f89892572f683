/*
 * Holds the fixed table of colour themes and the two ways to reach it, the whole list or a lookup
 * by id. The table is built on the first call to themes() and then shared by all callers, and
 * themeById searches that same table, so both hand out references to the same objects.
 */
#include "art/Theme.h"

#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Each entry is filled by position, in the field order of Theme: id, name, motif, three sky
// colours, glow, four board and cell colours, three Tones and ink. Neighbouring fields share a
// type, so swapped values or a reordered struct would still compile and only show up as wrong
// colours.
std::vector<Theme> makeThemes() {
    std::vector<Theme> t;
    t.push_back({1,
                 "Sunrise",
                 Motif::Sun,
                 Color::hex(0xFFD6A0),
                 Color::hex(0xFF9F9A),
                 Color::hex(0xB05FA8),
                 Color::hex(0xFFF3C4),
                 Color::hex(0xFFE2C8),
                 Color::hex(0x6B2F5E, 0.78f),
                 Color::hex(0x4A1F45, 0.72f),
                 Color::hex(0x8A4A7C, 0.6f),
                 {Color::hex(0xFFD36E), Color::hex(0xFF9C2B), Color::hex(0xD4601A)},
                 {Color::hex(0xFFA3B5), Color::hex(0xF2607F), Color::hex(0xB83A5E)},
                 {Color::hex(0xFFF8EE), Color::hex(0xFFD9B8), Color::hex(0xC07A62)},
                 Color::hex(0x6B2F45)});
    t.push_back({2,
                 "Lagoon",
                 Motif::Bubbles,
                 Color::hex(0x8EF0E6),
                 Color::hex(0x3BB8D6),
                 Color::hex(0x155E96),
                 Color::hex(0xE4FFFB),
                 Color::hex(0xB8F6FF),
                 Color::hex(0x0B3E63, 0.8f),
                 Color::hex(0x072C49, 0.75f),
                 Color::hex(0x2A6C94, 0.55f),
                 {Color::hex(0xFFE27A), Color::hex(0xFFB12E), Color::hex(0xD6731A)},
                 {Color::hex(0x8FF5E4), Color::hex(0x25C2B0), Color::hex(0x128779)},
                 {Color::hex(0xF4FFFF), Color::hex(0xBFEFF5), Color::hex(0x3C8BA6)},
                 Color::hex(0x114B6B)});
    t.push_back({3,
                 "Meadow",
                 Motif::Leaves,
                 Color::hex(0xE8F7B0),
                 Color::hex(0x9ED882),
                 Color::hex(0x2F8A62),
                 Color::hex(0xFFFBD8),
                 Color::hex(0xD9F5B8),
                 Color::hex(0x1E4E38, 0.8f),
                 Color::hex(0x143A29, 0.75f),
                 Color::hex(0x3F7A58, 0.55f),
                 {Color::hex(0xFFE07A), Color::hex(0xFFAE2E), Color::hex(0xCF6E1A)},
                 {Color::hex(0xB5F08A), Color::hex(0x5DBF45), Color::hex(0x2F8630)},
                 {Color::hex(0xFFFDF0), Color::hex(0xE4F2C8), Color::hex(0x6E9460)},
                 Color::hex(0x28513A)});
    // Here the cell colour is lighter than the board fill, while in the other themes it is darker.
    // Code that draws cells can't assume either order.
    t.push_back({4,
                 "Twilight",
                 Motif::Stars,
                 Color::hex(0x4B3D9A),
                 Color::hex(0x2B2170),
                 Color::hex(0x110C34),
                 Color::hex(0xB9A6FF),
                 Color::hex(0x8C7BFF),
                 Color::hex(0x17123F, 0.86f),
                 Color::hex(0x3A3088, 0.62f),
                 Color::hex(0x7A6CE0, 0.55f),
                 {Color::hex(0x9CF28A), Color::hex(0x43C95A), Color::hex(0x1F8A3E)},
                 {Color::hex(0xC7A8FF), Color::hex(0x8A62F0), Color::hex(0x5533B8)},
                 {Color::hex(0xF7F3FF), Color::hex(0xD9CEFF), Color::hex(0x5E4AB8)},
                 Color::hex(0x3A2C7A)});
    return t;
}

}  // namespace

const std::vector<Theme>& themes() {
    // A function-local static is initialised once, even with several threads calling. The vector
    // is const and never grows, so references into it stay valid until the program shuts down.
    static const std::vector<Theme> all = makeThemes();
    return all;
}

// Ids are compared, not used as indexes: id 1 is found at position 0. An id that is not in the
// table throws std::out_of_range, so there is no fallback theme.
const Theme& themeById(int id) {
    for (const Theme& t : themes()) {
        if (t.id == id) return t;
    }
    throw std::out_of_range("art_gen - no theme " + std::to_string(id));
}

}  // namespace artgen
