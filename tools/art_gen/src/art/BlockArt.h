#pragma once

#include <vector>

#include "art/Palette.h"
#include "pack/Sprite.h"
#include "raster/Image.h"

namespace artgen {

inline constexpr int kBlockSize = 113;  // one piece, board pitch 117 minus the gap
inline constexpr int kBlockStyles = 4;

// One block face filling a square of `size` centred at `centre`. Styles: 0 glossy, 1 cut
// jewel, 2 jelly, 3 studded cushion.
void drawBlock(Image& img, Vec2 centre, float size, BlockColor color, int style);

// Faces for every colour and style ("block_<Color>_<style>"), the skin highlight per style
// ("block_highlight_<style>"), the plain highlight face, the drop shadow and the ghost.
std::vector<Sprite> blockSprites();

}  // namespace artgen
