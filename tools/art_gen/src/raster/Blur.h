#pragma once

#include "raster/Image.h"
#include "raster/Mask.h"

namespace artgen {

// Gaussian-like blur (three box passes), linear in the image size whatever the radius.
// Coverage beyond the edges counts as empty, so content must leave room for the spread.
void blur(Mask& mask, float sigma);
void blur(Image& img, float sigma);

}  // namespace artgen
