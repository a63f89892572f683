#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace GameFramework {

// The game names its assets by project path ("Assets/Velmora/DataTables/Form.txt"); on disk
// they live in the shipped data folder, so "Assets/Velmora/" stands for that folder.
inline constexpr std::string_view GameAssetPrefix = "Assets/Velmora/";

// The file an asset path names under dataFolder, or nothing when the path is not under the
// prefix or could leave the folder: asset names come from tables and downloaded content, so
// every part must be a plain name ("..", ".", empty parts, backslashes and drive or root
// markers are refused).
std::optional<std::filesystem::path> MapAssetPath(std::string_view assetPath,
                                                  const std::filesystem::path& dataFolder,
                                                  std::string_view prefix = GameAssetPrefix);

// The file a relative name ("Theme_4/Main.png") names under folder, or nothing when any part
// is not a plain name: names read from downloaded lists never leave their folder.
std::optional<std::filesystem::path> MapRelativePath(std::string_view relative,
                                                     const std::filesystem::path& folder);

}  // namespace GameFramework
