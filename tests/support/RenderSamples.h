#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/render/Surface.h"

namespace test_support {

// Red rising to the right, green downwards, a fixed blue; the left half opaque, the right
// half at `alphaRight`: a picture whose resampling and blending show in every pixel.
inline engine::Surface GradientPicture(int w, int h, std::uint8_t alphaRight, std::uint8_t blue) {
    auto s = engine::Surface::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y,
                       {static_cast<std::uint8_t>(x * 255 / w),
                        static_cast<std::uint8_t>(y * 255 / h), blue,
                        x < w / 2 ? std::uint8_t{255} : alphaRight});
    return s;
}

// Corners bottom-left, top-left, top-right, bottom-right of a rectangle, as quads take them.
inline std::array<engine::Vector2, 4> QuadCorners(float x, float y, float w, float h) {
    return {engine::Vector2{x, y}, engine::Vector2{x, y + h}, engine::Vector2{x + w, y + h},
            engine::Vector2{x + w, y}};
}

}  // namespace test_support
