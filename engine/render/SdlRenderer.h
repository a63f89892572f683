#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/AxisQuad.h"
#include "engine/render/DrawDamage.h"
#include "engine/render/DrawnCopyCache.h"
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
    void SetDrawRoad(DrawRoad road) {
        road_ = road;
        windowInvalid_ = true;
    }
    // The window's pixels were lost or replaced (shown again, resized): the next frame draws
    // all of it.
    void InvalidateWindow() { windowInvalid_ = true; }
    // Whether frames draw only what changed since the last (the software renderer).
    bool DrawsOnlyChanges() const { return drawOnlyChanges_; }
    // The parts of the window the last frame drew; none when nothing changed.
    const std::vector<SDL_Rect>& LastDrawnAreas() const { return areas_; }
    // Whether copies are kept as drawn between frames (on by default for the software
    // renderer; off makes SDL resample and convert every copy afresh, to compare).
    void SetKeepCopies(bool keep) {
        keepCopies_ = keep;
        windowInvalid_ = true;
        if (!keep) keptCopies_.Clear();
    }
    std::size_t KeptCopies() const { return keptCopies_.Count(); }
    DrawRoad Road() const { return road_; }
    // Of the last frame: quads drawn as copies, and triangles left out under a full-window
    // cover.
    std::uint64_t CopiedQuads() const { return copiedQuads_; }
    std::uint64_t HiddenTriangles() const { return hiddenTriangles_; }

  private:
    void DrawGeometry(SDL_Texture* texture);
    // `opaque`: the texture has no see-through texel and the item blends normally. `clip`
    // is the item's, set again after drawing into a kept copy.
    void DrawCopy(SDL_Texture* texture, std::uint64_t serial, SDL_BlendMode blend, bool opaque,
                  const AxisQuad& quad, SDL_Rect source, float height, const SDL_Rect* clip);
    // The texels as `key` draws them, kept between frames; null when not (yet) kept. `now`:
    // made at once rather than when asked for a second frame running.
    SDL_Texture* KeptCopy(SDL_Texture* texture, const DrawnCopyKey& key, const SDL_Rect& source,
                          bool now);

    // One step of a frame: a copy of a quad, or a run of an item's triangles.
    struct PlannedStep {
        std::size_t item = 0;
        bool copy = false;
        AxisQuad quad{};
        SDL_Rect source{};
        std::uint32_t firstIndex = 0, indexCount = 0;  // of the item's indices, for triangles
        std::optional<SDL_Rect> clip;                  // the item's, in window pixels
    };
    // The frame's steps (planned_) and what each draws (drawnNow_).
    void Plan(const RenderQueue& queue, Vector2 output);
    // The parts of the window to draw again this frame (areas_, none when it shows this
    // frame already), and whether that is the whole window.
    void ChooseAreas(const SDL_Rect& window, Color background);
    // The planned steps that touch `area`, cut to it.
    void DrawSteps(const RenderQueue& queue, const SDL_Rect& area, float height);
    static Uint32 TextureFormat(SDL_Texture* texture);

    struct Deleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using OwnedTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    // Textures hold it weakly: destroying the renderer frees its textures, so a texture that
    // outlives it must not free its own again.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> scratchIndices_;
    DrawRoad road_ = DrawRoad::Copy;
    std::uint64_t textureSerial_ = 0;
    SDL_Window* sdlWindow_;
    Uint32 windowFormat_;
    bool drawOnlyChanges_ = false;
    bool windowInvalid_ = true;
    bool presentAll_ = false;
    SDL_Color background_{};
    SDL_Rect lastWindow_{};
    std::vector<SDL_Rect> areas_;
    bool presentPending_ = false;
    std::vector<PlannedStep> planned_;
    std::vector<DrawnStep> drawnBefore_, drawnNow_;
    bool keepCopies_ = true;
    // Twelve times a 540 x 960 window's pixels; what went unused for 300 drawn frames (5 s of
    // play) goes.
    DrawnCopyCache<OwnedTexture> keptCopies_{24u << 20, 300};
    std::uint64_t copiedQuads_ = 0;
    std::uint64_t hiddenTriangles_ = 0;
};

}  // namespace engine
