#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes the whole of `contents` to `path` so that a crash or power loss leaves either the old
// file or the new one, never a mix: a temporary file in the same folder is written, flushed to
// disk, renamed over the target, and the folder is flushed. Missing parent folders are created.
// Returns false (and logs why) when any step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Renames a file that could not be used to "<name>.corrupt" (replacing an older one) so it is
// kept for inspection but not read again. Returns the new path, or nothing when it failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

}  // namespace engine
