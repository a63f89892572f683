/*
 * Allocates, composites, reduces and measures premultiplied pictures. Pixel access is unchecked,
 * so draw first clips its loops to both images, and crop relies on that clipping. Reduction
 * averages premultiplied values, so fully transparent pixels do not tint the result.
 */
#include "raster/Image.h"

#include <algorithm>

namespace artgen {

// Negative sizes become 0. pixels_ is sized from the clamped members, which are declared before it
// and so are set first.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

void Image::draw(const Image& src, int x, int y, Blend mode, float opacity) {
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(width_, x + src.width());
    const int y1 = std::min(height_, y + src.height());
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            blend(px, py, src.at(px - x, py - y) * opacity, mode);
        }
    }
}

Image downscale(const Image& src, int width, int height) {
    Image out(width, height);
    if (src.empty() || out.empty()) return out;
    const float sx = static_cast<float>(src.width()) / width;
    const float sy = static_cast<float>(src.height()) / height;
    for (int y = 0; y < height; ++y) {
        const float fy0 = y * sy;
        const float fy1 = fy0 + sy;
        for (int x = 0; x < width; ++x) {
            const float fx0 = x * sx;
            const float fx1 = fx0 + sx;
            // Each source pixel counts by its overlap with the output pixel's footprint. For 5
            // columns reduced to 2, sx is 2.5: output column 0 takes source columns 0 and 1 in
            // full and half of column 2.
            Rgba sum;
            float area = 0.0f;
            for (int iy = static_cast<int>(fy0); iy < src.height() && iy < fy1; ++iy) {
                const float wy = std::min(fy1, iy + 1.0f) - std::max(fy0, static_cast<float>(iy));
                for (int ix = static_cast<int>(fx0); ix < src.width() && ix < fx1; ++ix) {
                    const float wx =
                        std::min(fx1, ix + 1.0f) - std::max(fx0, static_cast<float>(ix));
                    sum = sum + src.at(ix, iy) * (wx * wy);
                    area += wx * wy;
                }
            }
            // Dividing by the area actually gathered keeps the weights adding up to 1 when
            // rounding trims the last row or column.
            out.at(x, y) = area > 0.0f ? sum * (1.0f / area) : Rgba{};
        }
    }
    return out;
}

Image crop(const Image& src, int x, int y, int w, int h) {
    Image out(w, h);
    // With x = -2, source column 0 lands in output column 2.
    out.draw(src, -x, -y);
    return out;
}

PixelBox opaqueBounds(const Image& img, float threshold) {
    // The box starts inverted, so the first hit sets all four sides; x1 still at -1 means there
    // was none.
    int x0 = img.width();
    int y0 = img.height();
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.at(x, y).a > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    // x1 and y1 are inclusive: columns 3 to 7 give w = 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace artgen
