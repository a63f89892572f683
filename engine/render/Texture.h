#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// An image the renderer can draw, made by IRenderer::CreateTexture. Shared (std::shared_ptr)
// by the sprites and widgets that show it. A texture belongs to the renderer that made it and
// is drawn only by that renderer; one that outlives its renderer stays a valid object that
// draws nothing.
class Texture {
  public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Which renderer made it.
    std::uint64_t OwnerId() const { return ownerId_; }
    // Every pixel fully opaque: whatever it covers is hidden.
    bool Opaque() const { return opaque_; }

  protected:
    Texture(int width, int height, std::uint64_t ownerId, bool opaque = false)
        : width_(width), height_(height), ownerId_(ownerId), opaque_(opaque) {}

  private:
    int width_;
    int height_;
    std::uint64_t ownerId_;
    bool opaque_;
};

}  // namespace engine
