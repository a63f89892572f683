// art_gen: draws every sprite, atlas and background of the game into a data folder.
//
//   art_gen [--font FILE] [--themes 1,2,3,4] [--no-shared] [--jobs N]
//           [--review-sheets DIR] OUTPUT_DIR

#include <chrono>
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>

#include "gen/Generator.h"
#include "gen/ReviewSheets.h"
#include "io/Sdl.h"

namespace {

// Used unless --font is given; the path exists only on systems that install the font there.
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Returns 2 so that main can end with it directly, keeping a bad command line apart from a failed
// run, which exits with 1.
int usage() {
    std::fputs(
        "usage: art_gen [--font FILE] [--themes 1,2,3,4] [--no-shared] [--jobs N] [--review-sheets "
        "DIR] OUTPUT_DIR\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    artgen::GeneratorOptions options;
    std::filesystem::path font = kDefaultFont;
    std::filesystem::path sheets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch below: its leading dash
        // also rules it out as the output folder, so it ends in usage.
        const bool hasValue = i + 1 < argc;
        if (arg == "--font" && hasValue) {
            font = argv[++i];
        } else if (arg == "--themes" && hasValue) {
            // The given list replaces the default themes instead of adding to them.
            options.catalogue.themes.clear();
            std::stringstream list(argv[++i]);
            for (std::string id; std::getline(list, id, ',');) {
                // stoi throws on an empty or non-numeric entry, so "1,,2" ends in usage, while
                // "1,2" gives the themes 1 and 2.
                try {
                    options.catalogue.themes.push_back(std::stoi(id));
                } catch (const std::exception&) {
                    return usage();
                }
            }
        } else if (arg == "--no-shared") {
            options.catalogue.shared = false;
        } else if (arg == "--jobs" && hasValue) {
            try {
                options.threads = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return usage();
            }
        } else if (arg == "--review-sheets" && hasValue) {
            sheets = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.outDir.empty()) {
            options.outDir = arg;
        } else {
            return usage();
        }
    }
    if (options.outDir.empty()) return usage();

    try {
        const auto start = std::chrono::steady_clock::now();
        // Declared before the rasterizer, so it is constructed first and destroyed last, also when
        // an exception unwinds the block.
        artgen::SdlLibraries libraries;
        const artgen::TextRasterizer text(font);
        const artgen::Manifest manifest = artgen::generate(text, options);
        std::size_t sprites = 0;
        for (const artgen::AtlasEntry& a : manifest.atlases)
            sprites += a.sprites.size();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("art_gen: %zu atlases (%zu sprites) and %zu pictures in %.2f s -> %s\n",
                    manifest.atlases.size(), sprites, manifest.images.size(), seconds,
                    options.outDir.string().c_str());
        // The sheets are made from the finished manifest and output folder, after the clock has
        // been read, so they do not count in the printed time.
        if (!sheets.empty()) {
            for (const auto& f :
                 artgen::writeReviewSheets(manifest, options.outDir, sheets, text)) {
                std::printf("art_gen: review sheet %s\n", f.string().c_str());
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
