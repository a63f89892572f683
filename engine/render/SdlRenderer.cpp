#include "engine/render/SdlRenderer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/render/WindowCover.h"

namespace engine {

namespace {

class SdlTexture final : public Texture {
  public:
    SdlTexture(SDL_Texture* texture, int width, int height, std::uint64_t owner, bool opaque,
               std::uint64_t serial, std::weak_ptr<bool> rendererAlive)
        : Texture(width, height, owner, opaque),
          texture_(texture),
          serial_(serial),
          rendererAlive_(std::move(rendererAlive)) {}
    ~SdlTexture() override {
        if (auto alive = rendererAlive_.lock(); alive && *alive) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* Native() const { return texture_; }
    // Unlike the address, never given to another texture of the renderer.
    std::uint64_t Serial() const { return serial_; }

  private:
    SDL_Texture* texture_;
    std::uint64_t serial_;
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

SdlRenderer::SdlRenderer(SDL_Window& window, bool software)
    : windowFormat_(SDL_GetWindowPixelFormat(&window)) {
    const Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // SDL would otherwise show a software-drawn window through an OpenGL texture, loading the
    // GL driver (about 100 ms under Xvfb) for no gain; the window's own framebuffer shows the
    // same pixels.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
                                        pixels.Opaque(), ++textureSerial_, alive_);
}

namespace {

// SDL's software renderer turns two triangles that form an axis-aligned rectangle into a
// scaled copy; for a large quad listed from its bottom-left corner that copy crashes inside SDL
// (seen with SDL 2.26 from about a quarter million pixels up: every full-screen picture).
// Listing such a quad from its next corner, with the other diagonal, draws it as two
// triangles instead. Smaller quads keep the copy, whose edges are cleaner on nine-slices.
// The copy road draws unrotated quads itself, so this stays for what is left to geometry.
constexpr float kLargeQuadArea = 200000.0f;

void RotateLargeQuads(const SDL_Vertex* vertices, std::vector<int>& indices) {
    const std::size_t count = indices.size();
    if (count % 6 != 0) return;
    for (std::size_t q = 0; q < count; q += 6) {
        int* i = indices.data() + q;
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

// A texel edge from a texture coordinate, when it lies on one (SDL copies whole texels).
std::optional<int> TexelEdge(float uv, int size) {
    const float texel = uv * static_cast<float>(size);
    const float rounded = std::round(texel);
    if (std::abs(texel - rounded) > 1e-3f) return std::nullopt;
    return static_cast<int>(rounded);
}

// The texels a copy of the quad shows, or none when its texture coordinates fall between
// texels or show nothing (geometry draws those). Any rectangle for a plain colour.
std::optional<SDL_Rect> CopySource(const Texture* texture, const AxisQuad& quad) {
    if (!texture) return SDL_Rect{};
    const auto x0 = TexelEdge(std::min(quad.uLeft, quad.uRight), texture->Width());
    const auto x1 = TexelEdge(std::max(quad.uLeft, quad.uRight), texture->Width());
    const auto y0 = TexelEdge(std::min(quad.vTop, quad.vBottom), texture->Height());
    const auto y1 = TexelEdge(std::max(quad.vTop, quad.vBottom), texture->Height());
    if (!x0 || !x1 || !y0 || !y1 || *x1 <= *x0 || *y1 <= *y0) return std::nullopt;
    return SDL_Rect{*x0, *y0, *x1 - *x0, *y1 - *y0};
}

}  // namespace

Uint32 SdlRenderer::TextureFormat(SDL_Texture* texture) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    return format;
}

Vector2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::DrawGeometry(SDL_Texture* texture) {
    if (scratchIndices_.empty()) return;
    RotateLargeQuads(scratch_.data(), scratchIndices_);
    SDL_RenderGeometry(renderer_.get(), texture, scratch_.data(), static_cast<int>(scratch_.size()),
                       scratchIndices_.data(), static_cast<int>(scratchIndices_.size()));
    scratchIndices_.clear();
}

SDL_Texture* SdlRenderer::KeptCopy(SDL_Texture* texture, const DrawnCopyKey& key,
                                   const SDL_Rect& source) {
    auto* kept = keptCopies_.Get(key, [&]() -> std::optional<std::pair<OwnedTexture, std::size_t>> {
        SDL_Renderer* r = renderer_.get();
        Uint32 format = windowFormat_;
        if (!key.unblended && SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
            return std::nullopt;
        OwnedTexture copy(
            SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, key.width, key.height));
        if (!copy) return std::nullopt;
        // Resampled exactly as a scaled copy would be, the texels taken as they are: what SDL
        // blends onto the window afterwards is then the same picture. A blended copy keeps the
        // texture's own format: blending from another would round differently.
        SDL_Texture* const previous = SDL_GetRenderTarget(r);
        if (SDL_SetRenderTarget(r, copy.get()) != 0) return std::nullopt;
        // The item's other quads may still draw from the texture as it was set.
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const int copied = SDL_RenderCopy(r, texture, &source, nullptr);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetRenderTarget(r, previous);
        if (copied != 0) return std::nullopt;
        return std::pair{std::move(copy), static_cast<std::size_t>(key.width) * key.height * 4};
    });
    return kept ? kept->get() : nullptr;
}

void SdlRenderer::DrawCopy(SDL_Texture* texture, std::uint64_t serial, SDL_BlendMode blend,
                           bool opaque, const AxisQuad& quad, SDL_Rect source, float height,
                           const SDL_Rect* clip) {
    SDL_Renderer* r = renderer_.get();
    SDL_FRect target{quad.rect.XMin(), height - quad.rect.YMax(), quad.rect.width,
                     quad.rect.height};
    const SDL_Color c = ToSdl(quad.color);
    if (!texture) {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r, &target);
        return;
    }
    const int flip = (quad.uLeft > quad.uRight ? SDL_FLIP_HORIZONTAL : 0) |
                     (quad.vTop > quad.vBottom ? SDL_FLIP_VERTICAL : 0);
    // SDL draws a copy on whole pixels, its position and size cut to integers.
    const SDL_Rect pixels{static_cast<int>(target.x), static_cast<int>(target.y),
                          static_cast<int>(target.w), static_cast<int>(target.h)};
    // Blending a fully opaque picture gives its own pixels: copied without the per-pixel blend.
    const bool unblended = opaque && c.a == 255;
    const bool scaled = pixels.w != source.w || pixels.h != source.h;
    if (keepCopies_ && flip == 0 && pixels.w > 0 && pixels.h > 0 &&
        (scaled || (unblended && windowFormat_ != TextureFormat(texture)))) {
        const DrawnCopyKey key{serial,   source.x, source.y, source.w,
                               source.h, pixels.w, pixels.h, unblended};
        if (SDL_Texture* kept = KeptCopy(texture, key, source)) {
            // Making it drew into another target, which resets the clip.
            SDL_RenderSetClipRect(r, clip);
            texture = kept;
            source = {0, 0, pixels.w, pixels.h};
            target = {static_cast<float>(pixels.x), static_cast<float>(pixels.y),
                      static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
        }
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, unblended ? SDL_BLENDMODE_NONE : blend);
    if (flip == 0)
        SDL_RenderCopyF(r, texture, &source, &target);
    else
        SDL_RenderCopyExF(r, texture, &source, &target, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(texture, blend);
    // Geometry takes its colour from the vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderer::Render(const RenderQueue& queue, Color background) {
    BeginFrame(queue);
    keptCopies_.BeginFrame();
    copiedQuads_ = 0;
    hiddenTriangles_ = 0;
    SDL_Renderer* r = renderer_.get();
    const Vector2 output = OutputSize();
    const float height = output.y;
    SDL_RenderSetClipRect(r, nullptr);
    const SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(r);

    const bool copy = road_ == DrawRoad::Copy;
    const QueuePosition first = copy ? FirstVisiblePosition(queue, output) : QueuePosition{};
    const auto vertices = queue.Vertices();
    const auto indices = queue.Indices();
    const auto items = queue.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (i < first.item) {
            hiddenTriangles_ += item.indexCount / 3;
            continue;
        }
        const std::optional<SDL_Rect> clip =
            item.clip ? std::optional(ToSdlClip(*item.clip, height)) : std::nullopt;
        if (clip && (clip->w == 0 || clip->h == 0)) continue;
        const SDL_Rect* const clipRect = clip ? &*clip : nullptr;
        SDL_RenderSetClipRect(r, clipRect);
        const auto own = vertices.subspan(item.firstVertex, item.vertexCount);
        scratch_.clear();
        for (const Vertex& v : own)
            scratch_.push_back(
                {{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        const auto* sdlTexture = static_cast<const SdlTexture*>(item.texture.get());
        SDL_Texture* texture = sdlTexture ? sdlTexture->Native() : nullptr;
        const std::uint64_t serial = sdlTexture ? sdlTexture->Serial() : 0;
        // Textures are shared between items, so every item sets the blending it needs.
        const SDL_BlendMode blend =
            item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(r, blend);
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        const bool opaque = item.texture && item.texture->Opaque() && blend == SDL_BLENDMODE_BLEND;

        const int* ownIndices = indices.data() + item.firstIndex;
        scratchIndices_.clear();
        if (!copy) {
            scratchIndices_.assign(ownIndices, ownIndices + item.indexCount);
            DrawGeometry(texture);
            continue;
        }
        std::uint32_t at = i == first.item ? first.index : 0;
        hiddenTriangles_ += at / 3;
        while (at + 3 <= item.indexCount) {
            if (at + 6 <= item.indexCount) {
                const std::span<const int, 6> six(ownIndices + at, 6);
                const auto quad = MatchAxisQuad(own, six);
                const auto source = quad ? CopySource(item.texture.get(), *quad) : std::nullopt;
                if (source) {
                    DrawGeometry(texture);
                    DrawCopy(texture, serial, blend, opaque, *quad, *source, height, clipRect);
                    ++copiedQuads_;
                    at += 6;
                    continue;
                }
            }
            scratchIndices_.insert(scratchIndices_.end(), ownIndices + at, ownIndices + at + 3);
            at += 3;
        }
        DrawGeometry(texture);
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
