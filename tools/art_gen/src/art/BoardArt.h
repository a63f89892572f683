#pragma once

#include <vector>

#include "art/Theme.h"
#include "pack/Sprite.h"

namespace artgen {

// The board's nine-slice panel ("board_panel"), its empty cell ("cell_empty"), the layer under
// a cell ("cell_under") and the lit cell of a drop target ("cell_target").
std::vector<Sprite> boardSprites(const Theme& theme);

// An empty cell drawn at any size, for previews of the board.
void drawCell(Image& img, Vec2 centre, float size, const Theme& theme);

}  // namespace artgen
