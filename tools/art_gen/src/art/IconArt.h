#pragma once

#include "raster/Image.h"

namespace artgen {

inline constexpr int kAppIconSize = 128;

// The window's icon: four blocks of the game on the launch theme's dusk plate, readable
// from a task bar's 16 pixels up to a dock's 128.
Image appIcon();

}  // namespace artgen
