#pragma once

#include "engine/render/RendererBase.h"

namespace engine {

// The headless backend: makes textures that know their size, takes and checks every frame
// like the SDL backend, and keeps no pixels. Needs no SDL video.
class NullRenderer final : public RendererBase {
  public:
    explicit NullRenderer(Vector2 outputSize = {1080, 1920}) : outputSize_(outputSize) {}

    std::shared_ptr<Texture> CreateTexture(const Surface& pixels) override;
    Vector2 OutputSize() const override { return outputSize_; }
    void SetOutputSize(Vector2 size) { outputSize_ = size; }
    void Render(const RenderQueue& queue, Color background) override;
    void Present() override {}
    std::optional<Surface> ReadPixels() override { return std::nullopt; }

  private:
    Vector2 outputSize_;
};

}  // namespace engine
