#pragma once

#include <vector>

#include "pack/Sprite.h"

namespace artgen {

// Particles and light for the clear, combo and firework effects, all white or near white so
// that the effects can tint them: sparkle, soft dot, line shine, light burst, confetti and
// the score label's shine.
std::vector<Sprite> effectSprites();

}  // namespace artgen
