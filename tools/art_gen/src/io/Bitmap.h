#pragma once

#include <cstdint>
#include <vector>

#include "raster/Image.h"

namespace artgen {

// 8-bit straight RGBA, row by row: what a PNG holds. Atlas pages are assembled in this form,
// a quarter of the float image's size.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

    std::uint8_t* pixel(int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    std::uint8_t alpha(int x, int y) const { return pixel(x, y)[3]; }
};

// Rounding is fixed so that one image always gives the same bytes; fully transparent pixels
// become transparent black.
Bitmap toBitmap(const Image& img);
Image toImage(const Bitmap& bmp);

}  // namespace artgen
