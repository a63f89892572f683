#pragma once

#include <optional>
#include <string>
#include <vector>

namespace artgen {

struct PackItem {
    std::string name;
    int w = 0;
    int h = 0;
};

struct Placement {
    std::string name;
    int x = 0;  // the item's own rectangle, inside its gutter
    int y = 0;
    int w = 0;
    int h = 0;
};

struct PackOptions {
    // Clear pixels between any two gutters and between a gutter and the page edge, so that
    // filtering at a sprite's edge never reads a neighbour.
    int padding = 2;
    // Copies of each item's edge pixels kept around it (the gutter), so that a sprite drawn
    // scaled or at a fractional position bleeds its own edge, not the gap.
    int extrude = 2;
    int maxSize = 4096;
};

struct PackResult {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;  // in the order of the input items
};

// Maximal-rectangles packing (best short side fit), biggest items first, on the smallest page
// that takes them (a power of two wide, a multiple of 128 high). Same input, same layout.
// Empty when the items do not fit into maxSize x maxSize or an item has no area.
std::optional<PackResult> packRects(const std::vector<PackItem>& items, const PackOptions& options);

}  // namespace artgen
