#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pack/Sprite.h"
#include "text/TextRasterizer.h"

namespace artgen {

// One sprite atlas to draw: its sprites come from `draw` when the job runs.
struct AtlasJob {
    std::string name;  // "SpriteAtlas_<theme>_<Part>", the form the game's atlas rule reads
    int theme = 0;
    std::filesystem::path folder;  // relative to the output folder
    std::function<std::vector<Sprite>()> draw;
};

// One picture kept as its own file: backgrounds, covers, thumbnails, the launch screen.
struct ImageJob {
    std::string name;
    int theme = 0;               // 0 for pictures that belong to no theme
    std::filesystem::path file;  // relative to the output folder
    std::function<Image()> draw;
    std::optional<Border> border;  // for pictures stretched as nine slices
};

struct Catalogue {
    std::vector<AtlasJob> atlases;
    std::vector<ImageJob> images;
};

struct CatalogueOptions {
    std::vector<int> themes{1, 2, 3, 4};
    bool shared = true;  // the launch screen and adventure pictures, which no theme owns
};

// Everything the game's art consists of, named and placed; nothing is drawn yet.
Catalogue catalogue(const TextRasterizer& text, const CatalogueOptions& options = {});

// The folder of a theme's files, "Theme_<id>".
std::string themeFolder(int theme);

}  // namespace artgen
