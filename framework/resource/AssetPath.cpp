/*
 * Turns an asset name into a path below a given folder by checking and appending one
 * slash-separated part at a time. MapAssetPath strips the prefix and leaves the rest to
 * MapRelativePath.
 */
#include "framework/resource/AssetPath.h"

namespace GameFramework {

namespace {

bool IsPlainName(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    return part.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos;
}

}  // namespace

std::optional<std::filesystem::path> MapAssetPath(std::string_view assetPath,
                                                  const std::filesystem::path& dataFolder,
                                                  std::string_view prefix) {
    if (!assetPath.starts_with(prefix)) return std::nullopt;
    return MapRelativePath(assetPath.substr(prefix.size()), dataFolder);
}

std::optional<std::filesystem::path> MapRelativePath(std::string_view rest,
                                                     const std::filesystem::path& folder) {
    if (rest.empty()) return std::nullopt;
    std::filesystem::path mapped = folder;
    // "Theme_4/Main.png" appends "Theme_4", then "Main.png", where no slash is left and the result
    // is returned. "Theme_4/" leaves an empty last part and is refused.
    while (true) {
        const auto slash = rest.find('/');
        const auto part = rest.substr(0, slash);
        if (!IsPlainName(part)) return std::nullopt;
        mapped /= part;
        if (slash == std::string_view::npos) return mapped;
        rest.remove_prefix(slash + 1);
    }
}

}  // namespace GameFramework
