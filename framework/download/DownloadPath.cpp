/*
 * Turns a download path into a file under root: a relative path goes straight to MapRelativePath,
 * while an absolute one must first match root part by part, and only its remainder is mapped.
 */
#include "framework/download/DownloadPath.h"

#include "framework/resource/AssetPath.h"

#include <string>

namespace GameFramework {

namespace fs = std::filesystem;

std::optional<fs::path> ResolveDownloadPath(std::string_view downloadPath, const fs::path& root) {
    if (root.empty()) return std::nullopt;
    const fs::path given{std::string(downloadPath)};
    if (!given.is_absolute()) return MapRelativePath(downloadPath, root);

    // Not normalised first: "root/a/../../etc" must not pass as "etc" under some folder.
    fs::path base = fs::absolute(root).lexically_normal();
    if (!base.has_filename()) base = base.parent_path();  // "root/" is "root"
    auto part = given.begin();
    for (const fs::path& rootPart : base) {
        // Whole parts are compared: with root "/game/data", the path "/game/data2/x" fails at
        // "data2".
        if (part == given.end() || *part != rootPart) return std::nullopt;
        ++part;
    }
    fs::path rest;
    for (; part != given.end(); ++part)
        rest /= *part;
    if (rest.empty()) return std::nullopt;
    return MapRelativePath(rest.generic_string(), base);
}

}  // namespace GameFramework
