#pragma once

#include <cstdint>

#include "engine/render/IRenderer.h"

namespace engine {

// What every backend does the same way: an identity for the textures it makes, the checks
// on each queue, and the counts.
class RendererBase : public IRenderer {
  public:
    RenderStats Stats() const override { return stats_; }
    std::uint64_t RendererId() const override { return id_; }

  protected:
    RendererBase();
    // Checks the queue against this renderer and counts the frame. Throws
    // std::invalid_argument for another renderer's texture or an item outside the buffers.
    void BeginFrame(const RenderQueue& queue);
    void CountTexture() { ++stats_.texturesCreated; }

  private:
    std::uint64_t id_;
    RenderStats stats_;
};

}  // namespace engine
