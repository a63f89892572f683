#pragma once

#include <cstddef>

namespace Velmora::scripts::GameLogic::JsonLimits {

// Largest board or shape side a stored document may give. The game's boards are 8 x 8 and
// levels a little larger at most; anything past this is a damaged or hostile file, refused
// before any grid is allocated for it.
inline constexpr int MaxBoardSide = 64;

// Largest side of a block group's shape. No piece is larger than the 8 x 8 board; a larger
// shape would make every placement test of the game scan it, for seconds.
inline constexpr int MaxShapeSide = 8;

// Deepest nesting of arrays and objects accepted in a document. The deepest real member (a
// treasure id in a group's shape inside a snapshot) sits at depth 7; the slack leaves room for
// members of later versions. The JSON parser itself has no limit.
inline constexpr int MaxDepth = 32;

// Longest stored document accepted. A saved game of the largest board allowed is a few
// hundred kilobytes.
inline constexpr std::size_t MaxBytes = 4u * 1024u * 1024u;

}  // namespace Velmora::scripts::GameLogic::JsonLimits
