#pragma once

#include <filesystem>

#include "gen/Catalogue.h"
#include "gen/Manifest.h"

namespace artgen {

struct GeneratorOptions {
    std::filesystem::path outDir;
    CatalogueOptions catalogue;
    int threads = 0;  // 0: one per hardware thread
};

// Draws the catalogue, packs the atlases and writes every PNG, every frames file and last the
// manifest (so that a run that fails leaves no manifest behind and the build tries again).
// Jobs run in parallel; each one's output depends on nothing but its own drawing, so the
// files are the same bytes whatever the thread count. Throws the first job's error.
Manifest generate(const TextRasterizer& text, const GeneratorOptions& options);

// Writes JSON the same way every time: two-space indent, trailing newline.
void writeJson(const nlohmann::json& j, const std::filesystem::path& path);

}  // namespace artgen
