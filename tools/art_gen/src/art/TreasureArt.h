#pragma once

#include <vector>

#include "art/Unit.h"
#include "pack/Sprite.h"
#include "raster/Image.h"

namespace artgen {

inline constexpr int kTreasureCount = 6;

// Treasure items by id: 1 ruby, 2 coin, 3 chest, 4 star, 5 diamond, 6 amethyst.
void drawTreasure(Image& img, const Unit& u, int itemId);

// "treasure_<id>" (the goal and flight icon) and "treasure_<id>_attach" (the marker drawn on
// a block piece, with a halo so that it reads on every block colour).
std::vector<Sprite> treasureSprites();

}  // namespace artgen
