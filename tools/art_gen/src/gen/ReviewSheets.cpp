/*
 * Rebuilds pictures from the PNG and frames files on disk and lays them out on one sheet per
 * theme. Pictures are first gathered by theme, atlas sprites ahead of separate images, and each
 * group then goes through contactSheet and writePng. The manifest supplies names, themes and
 * paths, while pixels and sprite rectangles come from the files, so those must be written before
 * this runs.
 */
#include "gen/ReviewSheets.h"

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "gen/ContactSheet.h"
#include "io/Png.h"
#include "pack/Atlas.h"

namespace artgen {

std::vector<std::filesystem::path> writeReviewSheets(const Manifest& manifest,
                                                     const std::filesystem::path& outDir,
                                                     const std::filesystem::path& sheetDir,
                                                     const TextRasterizer& text) {
    std::map<int, std::vector<std::pair<std::string, Image>>> byTheme;
    for (const AtlasEntry& a : manifest.atlases) {
        const Image page = toImage(readPng(outDir / a.image));
        std::ifstream in(outDir / a.frames);
        for (const Frame& f : parseFrames(nlohmann::json::parse(in))) {
            byTheme[a.theme].emplace_back(f.name, crop(page, f.x, f.y, f.w, f.h));
        }
    }
    for (const ImageEntry& i : manifest.images) {
        byTheme[i.theme].emplace_back(i.name, toImage(readPng(outDir / i.file)));
    }
    std::vector<std::filesystem::path> written;
    std::filesystem::create_directories(sheetDir);
    for (const auto& [theme, pictures] : byTheme) {
        std::vector<SheetEntry> entries;
        // The entries point at images owned by byTheme, so the map must stay unchanged until
        // contactSheet has returned.
        for (const auto& [name, img] : pictures)
            entries.push_back({name, &img});
        const std::filesystem::path file =
            sheetDir / (theme == 0 ? std::string("contact_shared.png")
                                   : "contact_theme_" + std::to_string(theme) + ".png");
        writePng(contactSheet(entries, text, 180, 12), file);
        written.push_back(file);
    }
    return written;
}

}  // namespace artgen
