#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "raster/Mask.h"

namespace artgen {

// Glyph coverage from a TrueType font (SDL_ttf), the only part of the art that is not built
// from distances. One instance serves every thread: SDL_ttf's fonts carry state (the outline
// setting), so calls take turns.
class TextRasterizer {
  public:
    explicit TextRasterizer(std::filesystem::path fontFile);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Coverage of the text set in one line at the given pixel size. With an outline the text is
    // stroked outwards by that many pixels and the mask is 2 * outline larger each way.
    Mask render(const std::string& utf8, int size, int outline = 0) const;

    // Where each character of a plain (ASCII) text ends, in pixels from its left edge.
    std::vector<int> characterEnds(const std::string& ascii, int size) const;

    const std::filesystem::path& fontFile() const { return fontFile_; }

  private:
    struct FontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    TTF_Font* font(int size) const;

    std::filesystem::path fontFile_;
    mutable std::mutex mutex_;
    mutable std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
};

}  // namespace artgen
