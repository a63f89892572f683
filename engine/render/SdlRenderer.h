#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/RendererBase.h"

namespace engine {

// The SDL_Renderer backend for a window. The software renderer gives the same pixels on
// every machine and under every video driver (golden pictures, screenshots in tests); the
// accelerated one is for playing.
class SdlRenderer final : public RendererBase {
  public:
    // Borrows the window, which must outlive the renderer. Throws std::runtime_error with
    // SDL's reason when no renderer can be made.
    SdlRenderer(SDL_Window& window, bool software);
    ~SdlRenderer() override;

    std::shared_ptr<Texture> CreateTexture(const Surface& pixels) override;
    Vector2 OutputSize() const override;
    void Render(const RenderQueue& queue, Color background) override;
    void Present() override;
    std::optional<Surface> ReadPixels() override;

    SDL_Renderer* Native() const { return renderer_.get(); }

  private:
    struct Deleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    // Textures hold it weakly: destroying the renderer frees its textures, so a texture that
    // outlives it must not free its own again.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> scratchIndices_;
};

}  // namespace engine
