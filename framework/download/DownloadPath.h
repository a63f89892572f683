#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace GameFramework {

// The file a download path names inside root, or nothing when it could leave it: a path
// relative to root whose parts are all plain names, or an absolute path under root spelled
// without "." or "..". Download paths come from downloaded version lists, so a list must
// never be able to write outside the game's own folder.
std::optional<std::filesystem::path> ResolveDownloadPath(std::string_view downloadPath,
                                                         const std::filesystem::path& root);

}  // namespace GameFramework
