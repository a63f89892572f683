/*
 * Makes, loads, saves and reads SDL surfaces of 32-bit pixels with bytes in red, green, blue,
 * alpha order. Create and Adopt establish that format, and pixel access and the opacity test rely
 * on it for their fixed offsets. Bad sizes and coordinates throw, while loading and saving picture
 * files log the reason and report failure by their return value.
 */
#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

Surface Surface::Create(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument(fmt::format("Surface - bad size {0}x{1}", width, height));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(fmt::format("Surface - create failed: {0}", SDL_GetError()));
    Handle handle(s);
    SDL_FillRect(s, nullptr, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return Surface(std::move(handle));
}

// The count is checked just for positive sizes; others reach Create, which throws for them. Rows
// are copied one at a time because SDL may pad them: the pitch can exceed width times 4.
Surface Surface::FromPixels(int width, int height, std::span<const Rgba8> pixels) {
    if (width > 0 && height > 0 &&
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw std::invalid_argument(
            fmt::format("Surface - {0} pixels given for {1}x{2}", pixels.size(), width, height));
    Surface surface = Create(width, height);
    SDL_Surface* s = surface.Get();
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * width,
                    static_cast<std::size_t>(width) * sizeof(Rgba8));
    return surface;
}

// Takes ownership at once, so the given surface is freed even when conversion fails; after a
// successful conversion it goes too.
Surface Surface::Adopt(SDL_Surface* surface) {
    if (!surface)
        throw std::runtime_error(fmt::format("Surface - none given: {0}", SDL_GetError()));
    Handle original(surface);
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return Surface(std::move(original));
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted)
        throw std::runtime_error(fmt::format("Surface - convert failed: {0}", SDL_GetError()));
    return Surface(Handle(converted));
}

std::optional<Surface> Surface::LoadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Error("Image load failed: {0}: {1}", path.string(), IMG_GetError());
        return std::nullopt;
    }
    try {
        return Adopt(loaded);
    } catch (const std::exception& e) {
        Log::Error("Image load failed: {0}: {1}", path.string(), e.what());
        return std::nullopt;
    }
}

bool Surface::SavePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(surface_.get(), path.string().c_str()) != 0) {
        Log::Error("PNG save failed: {0}: {1}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

// Steps down by pitch, not width: with a pitch of 16, pixel (2,1) lies at 16 + 2 * 4 = 24 bytes.
std::uint8_t* Surface::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        throw std::out_of_range(
            fmt::format("Surface - pixel ({0},{1}) outside {2}x{3}", x, y, Width(), Height()));
    return static_cast<std::uint8_t*>(surface_->pixels) +
           static_cast<std::size_t>(y) * surface_->pitch + static_cast<std::size_t>(x) * 4;
}

Rgba8 Surface::Pixel(int x, int y) const {
    Rgba8 p;
    std::memcpy(&p, At(x, y), sizeof p);
    return p;
}

void Surface::SetPixel(int x, int y, Rgba8 color) {
    std::memcpy(At(x, y), &color, sizeof color);
}

bool Surface::Opaque() const {
    // Stops at the first see-through pixel, which most sprite atlases have near the top.
    for (int y = 0; y < Height(); ++y) {
        // One bounds check serves the whole row; byte 3 of each pixel is alpha.
        const std::uint8_t* row = At(0, y);
        for (int x = 0; x < Width(); ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

// Frees SDL's thread-local data for the calling thread, such as its error text. A thread that SDL
// did not create must call this itself before it ends, or that data leaks.
void ReleaseSdlThreadState() {
    SDL_TLSCleanup();
}

}  // namespace engine
