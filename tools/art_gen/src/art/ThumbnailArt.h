#pragma once

#include "art/Theme.h"
#include "raster/Image.h"

namespace artgen {

// The theme picker's card: the theme's play screen in miniature, a board with a few pieces
// on its background, with rounded corners.
Image themeThumbnail(const Theme& theme, int width = 480, int height = 800);

}  // namespace artgen
