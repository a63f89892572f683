/*
 * Renders text to coverage masks and measures it through SDL_ttf. Both calls take the mutex before
 * they ask for a font, since that lookup can add to the shared map and the outline setting lives
 * in the font itself. A font is opened on the first use of its size and kept as long as the
 * rasterizer.
 */
#include "text/TextRasterizer.h"

#include <stdexcept>

#include "io/Sdl.h"

namespace artgen {

TextRasterizer::TextRasterizer(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {
    if (!std::filesystem::exists(fontFile_)) {
        throw std::runtime_error("art_gen - font not found: " + fontFile_.string());
    }
}

TextRasterizer::~TextRasterizer() = default;

// The caller must hold mutex_; this method changes fonts_ without locking.
TTF_Font* TextRasterizer::font(int size) const {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second.get();
    TTF_Font* f = TTF_OpenFont(fontFile_.string().c_str(), size);
    if (f == nullptr) {
        throw std::runtime_error("art_gen - cannot open font " + fontFile_.string() + ": " +
                                 TTF_GetError());
    }
    // Hinting snaps outlines to the pixel grid, which suits small UI text but makes large
    // lettering lumpy; the art is all large.
    TTF_SetFontHinting(f, TTF_HINTING_NONE);
    fonts_.emplace(size, std::unique_ptr<TTF_Font, FontDeleter>(f));
    return f;
}

Mask TextRasterizer::render(const std::string& utf8, int size, int outline) const {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(size);
    TTF_SetFontOutline(f, outline);
    SurfacePtr rendered(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    // Reset before the check below, so that a failed render cannot leave the cached font outlined
    // for characterEnds or a later call.
    TTF_SetFontOutline(f, 0);
    if (!rendered) {
        throw std::runtime_error("art_gen - cannot render \"" + utf8 + "\": " + TTF_GetError());
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw std::runtime_error(std::string("art_gen - surface: ") + SDL_GetError());
    Mask m(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them. Alpha is the top
        // byte of each 32-bit pixel.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            m.at(x, y) = static_cast<float>(row[x] >> 24) / 255.0f;
    }
    return m;
}

std::vector<int> TextRasterizer::characterEnds(const std::string& ascii, int size) const {
    std::lock_guard lock(mutex_);
    TTF_Font* f = font(size);
    std::vector<int> ends;
    // Measuring growing prefixes ("a", "ab", "abc") includes the spacing between neighbours.
    // Cutting by byte is why the text must be ASCII.
    for (std::size_t n = 1; n <= ascii.size(); ++n) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(f, ascii.substr(0, n).c_str(), &w, &h);
        ends.push_back(w);
    }
    return ends;
}

}  // namespace artgen
