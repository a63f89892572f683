#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment.
std::optional<std::string> ReadEnvironment(const std::string& name);

// Where the game keeps the player's data: `overrideFolder` when given, else
// $XDG_DATA_HOME/<gameFolder>, else <home>/.local/share/<gameFolder> with the home from $HOME
// or the user database. Relative XDG and HOME values are ignored, as the XDG rules say.
// Nothing when no home can be found: the caller must not fall back to the working folder.
// Throws std::invalid_argument for a game folder name that is empty or not one plain name.
std::optional<std::filesystem::path> ResolveUserDataFolder(
    std::string_view gameFolder, const std::optional<std::filesystem::path>& overrideFolder,
    const EnvironmentLookup& environment = ReadEnvironment);

}  // namespace engine
