#pragma once

#include <array>
#include <string>

#include "raster/Color.h"

namespace artgen {

// The game's block colours, values as the game stores them.
enum class BlockColor { None = 0, Red = 1, Green = 2, Blue = 3, Blue2 = 4, Purple = 5, Orange = 6 };

inline constexpr std::array<BlockColor, 6> kBlockColors{BlockColor::Red,    BlockColor::Green,
                                                        BlockColor::Blue,   BlockColor::Blue2,
                                                        BlockColor::Purple, BlockColor::Orange};

std::string blockColorName(BlockColor c);

// Three tones of one hue: the lit top, the body and the shaded foot of a block.
struct Tones {
    Color light;
    Color base;
    Color dark;
};

Tones blockTones(BlockColor c);

// Gold and the other metals and stones the rewards are made of.
namespace metal {
inline constexpr Tones kGold{Color::hex(0xFFF1A6), Color::hex(0xFFC93C), Color::hex(0xD98512)};
inline constexpr Tones kSilver{Color::hex(0xFFFFFF), Color::hex(0xCBD5E6), Color::hex(0x8792AB)};
inline constexpr Tones kWood{Color::hex(0xD9925A), Color::hex(0xA65A2E), Color::hex(0x6E3518)};
inline constexpr Tones kSlate{Color::hex(0xC3C6D6), Color::hex(0x8B8FA8), Color::hex(0x5A5D74)};
}  // namespace metal

}  // namespace artgen
