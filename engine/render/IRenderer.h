#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"

namespace engine {

// Counts of what the renderer was given, the same for every backend.
struct RenderStats {
    std::uint64_t frames = 0;
    std::uint64_t drawItems = 0;  // in the last frame
    std::uint64_t triangles = 0;  // in the last frame
    std::uint64_t texturesCreated = 0;
};

// Draws render queues. The SDL backend draws into a window; the null backend checks and
// counts the same work and keeps no pixels (headless runs).
class IRenderer {
  public:
    virtual ~IRenderer() = default;

    // Throws std::runtime_error when the backend cannot make it.
    virtual std::shared_ptr<Texture> CreateTexture(const Surface& pixels) = 0;

    // The drawing area in pixels.
    virtual Vector2 OutputSize() const = 0;

    // Clears to `background`, then draws the queue's items in order. Throws
    // std::invalid_argument for an item with another renderer's texture or indexes outside
    // its vertices.
    virtual void Render(const RenderQueue& queue, Color background) = 0;
    virtual void Present() = 0;

    // The last rendered frame's pixels; none for a backend that keeps none.
    virtual std::optional<Surface> ReadPixels() = 0;

    virtual RenderStats Stats() const = 0;
    // Unique in the process; the owner id of every texture it makes.
    virtual std::uint64_t RendererId() const = 0;
};

// A texture from a PNG file; none, with the reason logged, when it cannot be read.
std::shared_ptr<Texture> LoadTexture(IRenderer& renderer, const std::filesystem::path& path);

// Writes the last rendered frame to a PNG file. False, with the reason logged, when the
// backend keeps no pixels or the file cannot be written.
bool SaveScreenshot(IRenderer& renderer, const std::filesystem::path& path);

}  // namespace engine
