#pragma once

#include <vector>

#include "art/Unit.h"
#include "pack/Sprite.h"
#include "text/TextRasterizer.h"

namespace artgen {

void drawTrophy(Image& img, const Unit& u, bool locked);
void drawCrown(Image& img, const Unit& u);

// Rating stars, the trophy (and its locked form), the crown and the new-best ribbon.
std::vector<Sprite> rewardSprites(const TextRasterizer& text);

}  // namespace artgen
