/*
 * Blurs masks and images with three box averages along rows and columns. Both overloads pass their
 * float storage to blurPlanes, which walks each channel separately and describes a row or column
 * to boxLine by its start and stride. boxLine keeps a running sum, so its cost per sample does not
 * grow with the radius.
 */
#include "raster/Blur.h"

#include <array>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

// Box widths whose three passes together have the requested standard deviation.
std::array<int, 3> boxRadii(float sigma) {
    constexpr int n = 3;
    const float ideal = std::sqrt(12.0f * sigma * sigma / n + 1.0f);
    int wl = static_cast<int>(std::floor(ideal));
    if (wl % 2 == 0) --wl;
    const int wu = wl + 2;
    const float mIdeal =
        (12.0f * sigma * sigma - n * wl * wl - 4.0f * n * wl - 3.0f * n) / (-4.0f * wl - 4.0f);
    // Number of passes that use the narrower box. For sigma 2, ideal is about 4.12, so the odd
    // widths are 3 and 5; mIdeal is 1.5, m becomes 2 and the radii are 1, 1 and 2.
    const int m = static_cast<int>(std::lround(mIdeal));
    std::array<int, 3> radii{};
    for (int i = 0; i < n; ++i)
        radii[i] = ((i < m ? wl : wu) - 1) / 2;
    return radii;
}

// One box pass along a line of `count` samples spaced `stride` floats apart.
void boxLine(float* data, int count, int stride, int radius, std::vector<float>& scratch) {
    scratch.assign(static_cast<std::size_t>(count), 0.0f);
    // The divisor stays the full box width near the ends, so missing samples count as zero: in a
    // line of ones with radius 1, the first result is 2/3.
    const float inv = 1.0f / static_cast<float>(2 * radius + 1);
    double sum = 0.0;
    for (int i = 0; i <= radius && i < count; ++i)
        sum += data[i * stride];
    for (int i = 0; i < count; ++i) {
        // Results go to scratch because the running sum must later subtract the original sample,
        // not its average.
        scratch[i] = static_cast<float>(sum) * inv;
        const int add = i + radius + 1;
        const int sub = i - radius;
        if (add < count) sum += data[add * stride];
        if (sub >= 0) sum -= data[sub * stride];
    }
    for (int i = 0; i < count; ++i)
        data[i * stride] = scratch[i];
}

void blurPlanes(float* data, int width, int height, int channels, float sigma) {
    if (sigma <= 0.0f || width == 0 || height == 0) return;
    std::vector<float> scratch;
    for (int radius : boxRadii(sigma)) {
        // A small sigma can give radius 0, a box one sample wide that would change nothing.
        if (radius <= 0) continue;
        for (int c = 0; c < channels; ++c) {
            for (int y = 0; y < height; ++y) {
                boxLine(data + (static_cast<std::size_t>(y) * width) * channels + c, width,
                        channels, radius, scratch);
            }
            for (int x = 0; x < width; ++x) {
                boxLine(data + static_cast<std::size_t>(x) * channels + c, height, width * channels,
                        radius, scratch);
            }
        }
    }
}

}  // namespace

void blur(Mask& mask, float sigma) {
    blurPlanes(mask.values().data(), mask.width(), mask.height(), 1, sigma);
}

void blur(Image& img, float sigma) {
    // blurPlanes steps through pixels as four consecutive floats, so Rgba must hold nothing else.
    static_assert(sizeof(Rgba) == 4 * sizeof(float));
    if (img.empty()) return;
    blurPlanes(reinterpret_cast<float*>(&img.at(0, 0)), img.width(), img.height(), 4, sigma);
}

}  // namespace artgen
