#pragma once

#include <vector>

#include "pack/Sprite.h"

namespace artgen {

// The tutorial's pointing hand ("finger", fingertip at the top-left quarter) and the ring it
// leaves where it presses ("finger_ring").
std::vector<Sprite> fingerSprites();

}  // namespace artgen
