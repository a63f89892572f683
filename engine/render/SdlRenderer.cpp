#include "engine/render/SdlRenderer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

class SdlTexture final : public Texture {
  public:
    SdlTexture(SDL_Texture* texture, int width, int height, std::uint64_t owner,
               std::weak_ptr<bool> rendererAlive)
        : Texture(width, height, owner),
          texture_(texture),
          rendererAlive_(std::move(rendererAlive)) {}
    ~SdlTexture() override {
        if (auto alive = rendererAlive_.lock(); alive && *alive) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* Native() const { return texture_; }

  private:
    SDL_Texture* texture_;
    std::weak_ptr<bool> rendererAlive_;
};

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// Clip rectangles are y-up like the rest of the scene; SDL counts from the top. Rounded
// outwards so an edge on a fractional pixel is not cut.
SDL_Rect ToSdlClip(const Rect& clip, float outputHeight) {
    const int x0 = static_cast<int>(std::floor(clip.XMin()));
    const int x1 = static_cast<int>(std::ceil(clip.XMax()));
    const int top = static_cast<int>(std::floor(outputHeight - clip.YMax()));
    const int bottom = static_cast<int>(std::ceil(outputHeight - clip.YMin()));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, bool software) {
    const Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, flags);
    if (!renderer && !software) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        throw std::runtime_error(fmt::format("Renderer - create failed: {0}", SDL_GetError()));
    renderer_.reset(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    *alive_ = false;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Surface& pixels) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), pixels.Get());
    if (!texture)
        throw std::runtime_error(
            fmt::format("Renderer - texture create failed: {0}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    CountTexture();
    return std::make_shared<SdlTexture>(texture, pixels.Width(), pixels.Height(), RendererId(),
                                        alive_);
}

namespace {

// SDL's software renderer turns two triangles that form an axis-aligned rectangle into a
// scaled copy; for a large quad listed from its bottom-left corner that copy crashes inside SDL
// (seen with SDL 2.26 from about a quarter million pixels up: every full-screen picture).
// Listing such a quad from its next corner, with the other diagonal, draws it as two
// triangles instead. Smaller quads keep the copy, whose edges are cleaner on nine-slices.
constexpr float kLargeQuadArea = 200000.0f;

void RotateLargeQuads(const SDL_Vertex* vertices, const int* indices, std::uint32_t count,
                      std::vector<int>& out) {
    out.assign(indices, indices + count);
    if (count % 6 != 0) return;
    for (std::size_t q = 0; q < count; q += 6) {
        int* i = out.data() + q;
        const int a = i[0], b = i[1], c = i[2], d = i[5];
        if (i[3] != a || i[4] != c) continue;
        const float width = std::abs(vertices[c].position.x - vertices[a].position.x);
        const float height = std::abs(vertices[c].position.y - vertices[a].position.y);
        if (width * height < kLargeQuadArea) continue;
        i[0] = b;
        i[1] = c;
        i[2] = d;
        i[3] = b;
        i[4] = d;
        i[5] = a;
    }
}

}  // namespace

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Render(const RenderQueue& queue, Color background) {
    BeginFrame(queue);
    SDL_Renderer* r = renderer_.get();
    const float height = OutputSize().y;
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(r);

    const auto vertices = queue.Vertices();
    const auto indices = queue.Indices();
    for (const DrawItem& item : queue.Items()) {
        if (item.clip) {
            const SDL_Rect clip = ToSdlClip(*item.clip, height);
            if (clip.w == 0 || clip.h == 0) continue;
            SDL_RenderSetClipRect(r, &clip);
        } else {
            SDL_RenderSetClipRect(r, nullptr);
        }
        scratch_.clear();
        for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
            const Vertex& v = vertices[item.firstVertex + i];
            scratch_.push_back(
                {{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
        SDL_Texture* texture =
            item.texture ? static_cast<const SdlTexture&>(*item.texture).Native() : nullptr;
        // Textures are shared between items, so every item sets the blending it needs.
        const SDL_BlendMode blend =
            item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(r, blend);
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        RotateLargeQuads(scratch_.data(), indices.data() + item.firstIndex, item.indexCount,
                         scratchIndices_);
        SDL_RenderGeometry(r, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                           scratchIndices_.data(), static_cast<int>(scratchIndices_.size()));
    }
    SDL_RenderSetClipRect(r, nullptr);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_.get());
}

std::optional<Surface> SdlRenderer::ReadPixels() {
    const Vector2 size = OutputSize();
    Surface surface = Surface::Create(static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_Surface* s = surface.Get();
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels,
                             s->pitch) != 0)
        throw std::runtime_error(fmt::format("Renderer - read pixels failed: {0}", SDL_GetError()));
    return surface;
}

}  // namespace engine
