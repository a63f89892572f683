#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold };

// No usable font file: the message names the files and every folder searched.
class FontNotFound : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game's faces (DejaVu Sans and DejaVu Sans Bold, from fonts-dejavu-core) opened at the
// pixel sizes asked for, each size opened once. Needs no SDL video. Main thread only.
class FontLibrary {
  public:
    // The folder named by $GAME_FONT_DIR first (a bundled copy), then the system's.
    static std::vector<std::filesystem::path> StandardFolders();

    // Finds both faces in the first folder that holds them. Throws FontNotFound otherwise,
    // and std::runtime_error when SDL_ttf cannot start.
    explicit FontLibrary(const std::vector<std::filesystem::path>& folders = StandardFolders());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The process's library, made on first use (and retried on the next use if that failed).
    static FontLibrary& Shared();

    const std::filesystem::path& File(FontStyle style) const;
    // The face at that pixel size, drawn with an outline of that many pixels (0: none).
    // Throws std::runtime_error when the file cannot be opened at that size.
    TTF_Font& Get(FontStyle style, int pixelSize, int outline = 0);

  private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    std::filesystem::path normal_;
    std::filesystem::path bold_;
    std::map<std::tuple<FontStyle, int, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
};

}  // namespace engine
