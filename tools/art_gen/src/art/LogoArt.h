#pragma once

#include "raster/Image.h"
#include "text/TextRasterizer.h"

namespace artgen {

// The title plate, "Velmora" over "BLOCKS" with a little stack of blocks: the loading screen
// and the home screen show it.
Image logoPlate(const TextRasterizer& text);

}  // namespace artgen
