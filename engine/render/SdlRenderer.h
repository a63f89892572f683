#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/AxisQuad.h"
#include "engine/render/RendererBase.h"

namespace engine {

// The SDL_Renderer backend for a window. The software renderer gives the same pixels on
// every machine and under every video driver (golden pictures, screenshots in tests); the
// accelerated one is for playing.
class SdlRenderer final : public RendererBase {
  public:
    // How quads reach SDL. Copy draws unrotated one-colour quads as texture copies (SDL
    // batches them; the software renderer blits instead of rasterising) and skips what an
    // opaque full-window quad hides; Geometry sends every triangle to SDL_RenderGeometry, as
    // the engine once did (kept to compare the two).
    enum class DrawRoad { Copy, Geometry };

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
    void SetDrawRoad(DrawRoad road) { road_ = road; }
    DrawRoad Road() const { return road_; }
    // Of the last frame: quads drawn as copies, and triangles left out under a full-window
    // cover.
    std::uint64_t CopiedQuads() const { return copiedQuads_; }
    std::uint64_t HiddenTriangles() const { return hiddenTriangles_; }

  private:
    void DrawGeometry(SDL_Texture* texture);
    // `opaque`: the texture has no see-through texel and the item blends normally.
    void DrawCopy(SDL_Texture* texture, bool opaque, const AxisQuad& quad, const SDL_Rect& source,
                  float height);

    struct Deleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    // Textures hold it weakly: destroying the renderer frees its textures, so a texture that
    // outlives it must not free its own again.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> scratchIndices_;
    DrawRoad road_ = DrawRoad::Copy;
    std::uint64_t copiedQuads_ = 0;
    std::uint64_t hiddenTriangles_ = 0;
};

}  // namespace engine
