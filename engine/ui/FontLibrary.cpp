/*
 * Picks the first folder that holds both font files, starts SDL_ttf, and hands out fonts that are
 * opened on first request and kept open. The constructor settles the two paths, File chooses
 * between them by style, and Get opens from that path and stores the result in fonts_. A reference
 * from Get stays valid until the library is destroyed.
 */
#include "engine/ui/FontLibrary.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace engine {

namespace {

constexpr const char* kNormalFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

}  // namespace

std::vector<std::filesystem::path> FontLibrary::StandardFolders() {
    std::vector<std::filesystem::path> folders;
    // An unset or empty variable adds nothing, so the list then starts with the system folders.
    if (const char* dir = std::getenv("GAME_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
          "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"})
        folders.emplace_back(dir);
    return folders;
}

FontLibrary::FontLibrary(const std::vector<std::filesystem::path>& folders) {
    std::string searched;
    for (const auto& folder : folders) {
        // With an error_code, a missing or unreadable folder counts as "no file" instead of
        // throwing, and the search moves on.
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / kNormalFile, error) &&
            std::filesystem::is_regular_file(folder / kBoldFile, error)) {
            normal_ = folder / kNormalFile;
            bold_ = folder / kBoldFile;
            break;
        }
        searched += fmt::format("{0}{1}", searched.empty() ? "" : ", ", folder.string());
    }
    // Both paths are set together, so testing one covers both. The search ends before TTF_Init
    // because a throwing constructor never reaches the destructor's TTF_Quit.
    if (normal_.empty())
        throw FontNotFound(fmt::format(
            "Fonts {0} and {1} not found (searched: {2}); install fonts-dejavu-core or set "
            "GAME_FONT_DIR",
            kNormalFile, kBoldFile, searched.empty() ? "no folders" : searched));
    if (TTF_Init() != 0)
        throw std::runtime_error(fmt::format("SDL_ttf failed to start: {0}", TTF_GetError()));
}

FontLibrary::~FontLibrary() {
    // Members are destroyed after this body, so without the clear the fonts would be closed after
    // TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

const std::filesystem::path& FontLibrary::File(FontStyle style) const {
    return style == FontStyle::Bold ? bold_ : normal_;
}

TTF_Font& FontLibrary::Get(FontStyle style, int pixelSize, int outline) {
    // The outline is set on the font itself, so the same size with another outline needs its own
    // font.
    const auto key = std::make_tuple(style, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return *it->second;
    TTF_Font* font = TTF_OpenFont(File(style).string().c_str(), pixelSize);
    if (!font)
        throw std::runtime_error(fmt::format("Font {0} at {1} px cannot be opened: {2}",
                                             File(style).string(), pixelSize, TTF_GetError()));
    TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    // The entry is made only after the font has opened, so a failed open leaves no null for the
    // lookup to dereference.
    auto& slot = fonts_[key];
    slot.reset(font);
    return *font;
}

}  // namespace engine
