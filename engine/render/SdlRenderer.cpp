#include "engine/render/SdlRenderer.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "engine/render/DrawDamage.h"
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
    : sdlWindow_(&window), windowFormat_(SDL_GetWindowPixelFormat(&window)) {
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
    // The software renderer draws straight into the window's pixels, which stay from one
    // frame to the next: only what changed needs drawing. An accelerated back buffer is
    // undefined after each present.
    SDL_RendererInfo info{};
    drawOnlyChanges_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Kept copies are for the software renderer, which resamples a scaled copy on the CPU:
    // an accelerated one samples in hardware, and a texture of its own for every sprite
    // costs it a texture switch per sprite (llvmpipe: 170 sprites from one atlas 1.3 ms, from
    // 170 textures 6.1 ms).
    keepCopies_ = drawOnlyChanges_;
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
                                   const SDL_Rect& source, bool now) {
    auto* kept = keptCopies_.Get(
        key,
        [&]() -> std::optional<std::pair<OwnedTexture, std::size_t>> {
            SDL_Renderer* r = renderer_.get();
            Uint32 format = windowFormat_;
            if (!key.unblended &&
                SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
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
        },
        now);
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
        // A copy the clip cuts comes from a kept copy at once: SDL resamples a cut scaled copy
        // from other texels than the whole one, and the part of the window drawn again must
        // match what stays.
        const bool cut = clip && !RectContains(*clip, pixels);
        if (SDL_Texture* kept = KeptCopy(texture, key, source, cut)) {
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

namespace {

class StepHash {
  public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }
    void Add(const Vector2& v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Color& c) {
        for (float f : {c.r, c.g, c.b, c.a})
            Add(f);
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 1469598103934665603ull;
};

// The pixels between two corners in SDL's y-down coordinates, a pixel wider all round than
// SDL's rounding can reach, inside the clip and the window.
SDL_Rect StepBounds(float x0, float y0, float x1, float y1, const SDL_Rect& limit) {
    // A corner far off the window (or not a number, from a degenerate transform) may touch
    // anything SDL makes of it: the whole limit then.
    constexpr float kFar = 1.0e6f;
    for (float v : {x0, y0, x1, y1})
        if (!(std::abs(v) < kFar)) return limit;
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 1 - left,
                         static_cast<int>(std::ceil(y1)) + 1 - top};
    SDL_Rect bounds{};
    if (!SDL_IntersectRect(&reach, &limit, &bounds)) return {};
    return bounds;
}

}  // namespace

void SdlRenderer::Plan(const RenderQueue& queue, Vector2 output) {
    planned_.clear();
    drawnNow_.clear();
    const float height = output.y;
    const SDL_Rect window{0, 0, static_cast<int>(output.x), static_cast<int>(output.y)};
    const bool copy = road_ == DrawRoad::Copy;
    // What each step draws is compared only where frames draw only what changed; elsewhere a
    // step's bounds are its whole clip.
    const bool compare = drawOnlyChanges_ && copy;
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
        SDL_Rect limit = window;
        std::optional<SDL_Rect> clip;
        if (item.clip) {
            clip = ToSdlClip(*item.clip, height);
            if (clip->w == 0 || clip->h == 0) continue;
            if (!SDL_IntersectRect(&*clip, &window, &limit)) limit = {};
        }
        const auto own = vertices.subspan(item.firstVertex, item.vertexCount);
        const int* ownIndices = indices.data() + item.firstIndex;
        const auto* sdlTexture = static_cast<const SdlTexture*>(item.texture.get());
        // What every step of the item draws with.
        StepHash common;
        common.Add(sdlTexture ? sdlTexture->Serial() : 0);
        common.Add(item.blend);
        common.Add(item.clip.has_value());
        if (item.clip) common.Add(limit);

        std::uint32_t runStart = 0, runCount = 0;
        const auto endRun = [&] {
            if (runCount == 0) return;
            planned_.push_back({i, false, {}, {}, runStart, runCount, clip});
            if (!compare) {
                drawnNow_.push_back({0, limit, false});
                runCount = 0;
                return;
            }
            StepHash hash = common;
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (std::uint32_t k = runStart; k < runStart + runCount; ++k) {
                const Vertex& v = own[ownIndices[k]];
                hash.Add(v.position);
                hash.Add(v.color);
                hash.Add(v.uv);
                x0 = std::min(x0, v.position.x);
                x1 = std::max(x1, v.position.x);
                y0 = std::min(y0, height - v.position.y);
                y1 = std::max(y1, height - v.position.y);
            }
            drawnNow_.push_back({hash.Value(), StepBounds(x0, y0, x1, y1, limit), false});
            runCount = 0;
        };
        if (!copy) {
            runCount = item.indexCount;
            endRun();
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
                    endRun();
                    planned_.push_back({i, true, *quad, *source, 0, 0, clip});
                    at += 6;
                    if (!compare) {
                        drawnNow_.push_back({0, limit, true});
                        continue;
                    }
                    StepHash hash = common;
                    hash.Add(quad->rect);
                    for (float f : {quad->uLeft, quad->uRight, quad->vTop, quad->vBottom})
                        hash.Add(f);
                    hash.Add(quad->color);
                    hash.Add(*source);
                    drawnNow_.push_back(
                        {hash.Value(),
                         StepBounds(quad->rect.XMin(), height - quad->rect.YMax(),
                                    quad->rect.XMax(), height - quad->rect.YMin(), limit),
                         true});
                    continue;
                }
            }
            if (runCount == 0) runStart = at;
            runCount += 3;
            at += 3;
        }
        endRun();
    }
}

void SdlRenderer::ChooseAreas(const SDL_Rect& window, Color background) {
    const SDL_Color bg = ToSdl(background);
    const bool sameBackground = bg.r == background_.r && bg.g == background_.g &&
                                bg.b == background_.b && bg.a == background_.a;
    background_ = bg;
    presentAll_ = !drawOnlyChanges_ || road_ != DrawRoad::Copy || windowInvalid_ ||
                  !sameBackground || !SDL_RectEquals(&window, &lastWindow_);
    lastWindow_ = window;
    windowInvalid_ = false;
    areas_.clear();
    if (!presentAll_) {
        DamagedAreas changed = ChangedAreas(drawnBefore_, drawnNow_);
        changed.GrowOverInexactCuts(drawnNow_);
        for (const SDL_Rect& r : changed.Rects()) {
            SDL_Rect inside{};
            if (SDL_IntersectRect(&r, &window, &inside)) areas_.push_back(inside);
        }
        std::int64_t pixels = 0;
        for (const SDL_Rect& r : areas_)
            pixels += static_cast<std::int64_t>(r.w) * r.h;
        // Past half the window, one full draw costs about the same and presents in one piece.
        presentAll_ = 2 * pixels > static_cast<std::int64_t>(window.w) * window.h;
    }
    if (presentAll_) areas_.assign(1, window);
}

void SdlRenderer::Render(const RenderQueue& queue, Color background) {
    BeginFrame(queue);
    keptCopies_.BeginFrame();
    copiedQuads_ = 0;
    hiddenTriangles_ = 0;
    SDL_Renderer* r = renderer_.get();
    const Vector2 output = OutputSize();
    const float height = output.y;
    Plan(queue, output);
    const SDL_Rect window{0, 0, static_cast<int>(output.x), static_cast<int>(output.y)};
    ChooseAreas(window, background);
    presentPending_ = true;
    // What this frame draws is what the next one is compared with.
    struct KeepSteps {
        std::vector<DrawnStep>& before;
        std::vector<DrawnStep>& now;
        ~KeepSteps() { before.swap(now); }
    } keepSteps{drawnBefore_, drawnNow_};
    for (const SDL_Rect& area : areas_)
        DrawSteps(queue, area, height);
    SDL_RenderSetClipRect(r, nullptr);
}

void SdlRenderer::DrawSteps(const RenderQueue& queue, const SDL_Rect& area, float height) {
    SDL_Renderer* r = renderer_.get();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, background_.r, background_.g, background_.b, background_.a);
    if (presentAll_) {
        SDL_RenderClear(r);
    } else {
        // A clear ignores the clip: the area alone is filled.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r, &area);
    }

    const auto vertices = queue.Vertices();
    const auto indices = queue.Indices();
    const auto items = queue.Items();
    std::size_t preparedItem = items.size();
    bool convertedVertices = false;
    for (std::size_t s = 0; s < planned_.size(); ++s) {
        const PlannedStep& step = planned_[s];
        const SDL_Rect& bounds = drawnNow_[s].bounds;
        if (bounds.w <= 0 || bounds.h <= 0 || !SDL_HasIntersection(&bounds, &area)) continue;
        const DrawItem& item = items[step.item];
        std::optional<SDL_Rect> clip = step.clip;
        if (!presentAll_) {
            SDL_Rect cut = area;
            if (clip && !SDL_IntersectRect(&*clip, &area, &cut)) continue;
            clip = cut;
        }
        const SDL_Rect* const clipRect = clip ? &*clip : nullptr;
        SDL_RenderSetClipRect(r, clipRect);
        const auto* sdlTexture = static_cast<const SdlTexture*>(item.texture.get());
        SDL_Texture* texture = sdlTexture ? sdlTexture->Native() : nullptr;
        // Textures are shared between items, so every item sets the blending it needs.
        const SDL_BlendMode blend =
            item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (preparedItem != step.item) {
            preparedItem = step.item;
            convertedVertices = false;
        }
        SDL_SetRenderDrawBlendMode(r, blend);
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        if (step.copy) {
            const bool opaque =
                item.texture && item.texture->Opaque() && blend == SDL_BLENDMODE_BLEND;
            DrawCopy(texture, sdlTexture ? sdlTexture->Serial() : 0, blend, opaque, step.quad,
                     step.source, height, clipRect);
            ++copiedQuads_;
            continue;
        }
        if (!convertedVertices) {
            convertedVertices = true;
            scratch_.clear();
            for (const Vertex& v : vertices.subspan(item.firstVertex, item.vertexCount))
                scratch_.push_back(
                    {{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
        const int* ownIndices = indices.data() + item.firstIndex + step.firstIndex;
        scratchIndices_.assign(ownIndices, ownIndices + step.indexCount);
        DrawGeometry(texture);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

void SdlRenderer::Present() {
    SDL_Renderer* r = renderer_.get();
    if (!drawOnlyChanges_ || presentAll_) {
        SDL_RenderPresent(r);
    } else {
        SDL_RenderFlush(r);
        if (presentPending_ && !areas_.empty())
            SDL_UpdateWindowSurfaceRects(sdlWindow_, areas_.data(),
                                         static_cast<int>(areas_.size()));
    }
    presentPending_ = false;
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
