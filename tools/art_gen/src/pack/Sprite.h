#pragma once

#include <array>
#include <optional>
#include <string>

#include "raster/Image.h"

namespace artgen {

// Widths of a sprite's fixed edges for nine-slice stretching: left, top, right, bottom.
using Border = std::array<int, 4>;

struct Sprite {
    std::string name;
    Image image;
    std::optional<Border> border;
};

}  // namespace artgen
