/*
 * Maps a resource name to a .txt file under the data folder and reads it whole.
 */
#include "ad_sdk/config/TextResources.h"

#include "ad_sdk/core/ZQLog.h"
#include "engine/io/AtomicFile.h"

#include <algorithm>

namespace ZQ {

std::optional<std::filesystem::path> TextResources::PathOf(std::string_view name) const {
    const std::filesystem::path relative(name);
    // The root name is tested apart because on Windows "C:x" counts as relative, yet joining it
    // would discard the data folder.
    const bool escapes = name.empty() || !relative.is_relative() || relative.has_root_name() ||
                         std::any_of(relative.begin(), relative.end(),
                                     [](const auto& part) { return part == ".."; });
    if (escapes) {
        ZQLog::Error("Text resource name \"" + std::string(name) + "\" is not a resource name");
        return std::nullopt;
    }
    std::filesystem::path file = dataFolder_ / relative;
    // Appended, not swapped in as an extension: "Text/v1.2" becomes "Text/v1.2.txt".
    file += ".txt";
    return file;
}

std::optional<std::string> TextResources::Load(std::string_view name) const {
    const std::optional<std::filesystem::path> file = PathOf(name);
    if (!file) return std::nullopt;
    return engine::ReadWholeFile(*file);
}

}  // namespace ZQ
