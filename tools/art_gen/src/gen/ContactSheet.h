#pragma once

#include <string>
#include <vector>

#include "raster/Image.h"
#include "text/TextRasterizer.h"

namespace artgen {

struct SheetEntry {
    std::string label;
    const Image* image = nullptr;
};

// Every picture on one page for review: each on a checkerboard (so that transparency shows),
// shrunk to fit a tile, with its name below.
Image contactSheet(const std::vector<SheetEntry>& entries, const TextRasterizer& text,
                   int tile = 200, int columns = 10);

}  // namespace artgen
