#pragma once

#include <filesystem>
#include <vector>

#include "gen/Manifest.h"
#include "text/TextRasterizer.h"

namespace artgen {

// Review pages built from what was written, read back from disk: one per theme
// ("contact_theme_<t>.png", every sprite of its atlases and its pictures) and one for the
// pictures no theme owns ("contact_shared.png"). Returns the files written.
std::vector<std::filesystem::path> writeReviewSheets(const Manifest& manifest,
                                                     const std::filesystem::path& outDir,
                                                     const std::filesystem::path& sheetDir,
                                                     const TextRasterizer& text);

}  // namespace artgen
