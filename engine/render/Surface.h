#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace engine {

// 8-bit channels in memory order R, G, B, A.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

// Pixels in memory (an SDL surface, always 32-bit RGBA): what PNG files load into, what
// text renders into, what textures are made from and screenshots are read into.
// Works without the SDL video subsystem. Move-only.
class Surface {
  public:
    struct Deleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    using Handle = std::unique_ptr<SDL_Surface, Deleter>;

    // Transparent black. Throws std::invalid_argument for a non-positive size and
    // std::runtime_error when SDL cannot allocate it.
    static Surface Create(int width, int height);
    // Throws std::invalid_argument when pixels does not hold width * height entries.
    static Surface FromPixels(int width, int height, std::span<const Rgba8> pixels);
    // None, with the reason logged, when the file is missing or not a readable image.
    static std::optional<Surface> LoadPng(const std::filesystem::path& path);
    // Takes over any SDL surface, converting it to RGBA; throws std::runtime_error when
    // surface is null (the SDL error in the message).
    static Surface Adopt(SDL_Surface* surface);

    // False, with the reason logged, when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // (0, 0) is the top-left pixel. Throws std::out_of_range outside the surface.
    Rgba8 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 color);
    // Every pixel's alpha is 255.
    bool Opaque() const;
    SDL_Surface* Get() const { return surface_.get(); }

  private:
    explicit Surface(Handle surface) : surface_(std::move(surface)) {}
    std::uint8_t* At(int x, int y) const;
    Handle surface_;
};

// Frees what SDL keeps for the calling thread (the text of its last error). A worker thread
// that decoded pictures calls it before it ends, or that memory goes with the thread.
void ReleaseSdlThreadState();

}  // namespace engine
