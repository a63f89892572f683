#include "tools/engine_demo/DemoAtlas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Surface.h"

namespace demo {

namespace {

using engine::Rgba8;

// Signed distance from a point to a rounded square of half size `half` and corner `radius`.
float RoundedBoxDistance(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - (half - radius), qy = std::fabs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Fills a size x size frame at (ox, oy); shade gives colour and coverage at a point of the
// frame's centred space (x right, y down, -1..1).
void Paint(std::vector<Rgba8>& pixels, int width, int ox, int oy, int size,
           const std::function<Rgba8(float, float)>& shade) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            pixels[static_cast<std::size_t>((oy + y) * width + ox + x)] = shade(u, v);
        }
}

// Antialiased coverage of a shape from its distance, in frame units (2 across the frame).
float Coverage(float distance, int size) {
    return std::clamp(0.5f - distance * size / 2, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<engine::SpriteAtlas> MakeDemoAtlas(engine::IRenderer& renderer) {
    constexpr int kSize = 64, kWidth = 256;
    std::vector<Rgba8> pixels(static_cast<std::size_t>(kWidth * kSize));

    Paint(pixels, kWidth, 0, 0, kSize, [](float u, float v) {
        const float d = RoundedBoxDistance(u, v, 0.94f, 0.2f);
        const float rim = Coverage(std::fabs(d + 0.04f) - 0.03f, kSize);
        const float fill = Coverage(d, kSize);
        const float light = 0.16f + 0.06f * (1 - v) + 0.3f * rim;
        return Rgba8{Byte(light * 0.8f), Byte(light * 0.85f), Byte(light * 1.2f), Byte(fill)};
    });
    Paint(pixels, kWidth, 64, 0, kSize, [](float u, float v) {
        const float d = RoundedBoxDistance(u, v, 0.96f, 0.24f);
        // A raised face: lit from the top left, a bright top bevel, a darker bottom edge.
        const float inner = RoundedBoxDistance(u, v, 0.78f, 0.14f);
        float light = 0.9f - 0.18f * (u + v) * 0.5f;
        if (inner > 0) light = v < -u ? 1.0f : 0.62f;
        const float gloss = std::max(0.0f, 1 - std::hypot(u + 0.35f, v + 0.45f) * 1.6f) * 0.25f;
        return Rgba8{Byte(light + gloss), Byte(light + gloss), Byte(light + gloss),
                     Byte(Coverage(d, kSize))};
    });
    Paint(pixels, kWidth, 128, 0, kSize, [](float u, float v) {
        const float d = RoundedBoxDistance(u, v, 0.96f, 0.45f);
        const float light = 0.95f - 0.2f * (v + 1) * 0.5f;
        return Rgba8{Byte(light), Byte(light), Byte(light), Byte(Coverage(d, kSize))};
    });
    Paint(pixels, kWidth, 192, 0, kSize, [](float u, float v) {
        const float r = std::hypot(u, v);
        const float glow = std::pow(std::max(0.0f, 1 - r), 2.2f);
        return Rgba8{255, 255, 255, Byte(glow)};
    });

    auto texture = renderer.CreateTexture(engine::Surface::FromPixels(kWidth, kSize, pixels));
    return std::make_shared<engine::SpriteAtlas>(
        "demo", std::move(texture),
        std::vector<engine::AtlasFrame>{
            {"cell", {0, 0, kSize, kSize}, {}},
            {"face", {64, 0, kSize, kSize}, {}},
            {"button", {128, 0, kSize, kSize}, {26, 26, 26, 26}},
            {"spark", {192, 0, kSize, kSize}, {}},
        });
}

}  // namespace demo
