/*
 * Maps each block colour to its name and to three shades, ordered from lightest to darkest. Both
 * functions are plain lookups without state, and both give the None answer for a value that has no
 * case.
 */
#include "art/Palette.h"

namespace artgen {

std::string blockColorName(BlockColor c) {
    switch (c) {
        case BlockColor::None:
            return "None";
        case BlockColor::Red:
            return "Red";
        case BlockColor::Green:
            return "Green";
        case BlockColor::Blue:
            return "Blue";
        case BlockColor::Blue2:
            return "Blue2";
        case BlockColor::Purple:
            return "Purple";
        case BlockColor::Orange:
            return "Orange";
    }
    return "None";
}

// Lettering runs these shades from the top of a letter to its foot, so swapping their order would
// turn the lighting upside down.
Tones blockTones(BlockColor c) {
    switch (c) {
        case BlockColor::Red:
            return {Color::hex(0xFF8E8C), Color::hex(0xF2455A), Color::hex(0xB01F3D)};
        case BlockColor::Green:
            return {Color::hex(0xA8F07E), Color::hex(0x4CC95A), Color::hex(0x1F8A3C)};
        case BlockColor::Blue:
            return {Color::hex(0x8CC2FF), Color::hex(0x3B83F0), Color::hex(0x1C4BB0)};
        case BlockColor::Blue2:
            return {Color::hex(0x96F1FA), Color::hex(0x25C3DE), Color::hex(0x0E83A6)};
        case BlockColor::Purple:
            return {Color::hex(0xD1A6FF), Color::hex(0x9A58EE), Color::hex(0x5E2CB0)};
        case BlockColor::Orange:
            return {Color::hex(0xFFD47A), Color::hex(0xFF9A26), Color::hex(0xD05E14)};
        case BlockColor::None:
            // Leaves the switch for the neutral grey set below, so None still yields usable
            // shades.
            break;
    }
    return {Color::hex(0xF2F2F7), Color::hex(0xC8CAD6), Color::hex(0x8D90A3)};
}

}  // namespace artgen
