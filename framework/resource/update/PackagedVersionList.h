#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace GameFramework {

// The uncompressed bytes of a gzip or zlib stream, or nothing when it is damaged, truncated,
// or would unpack to more than `limit` bytes (a shipped list is small; a bomb is refused).
std::optional<std::string> Inflate(std::string_view compressed, std::size_t limit = 16u << 20);

// A gzip stream of `bytes`, as the build packs the default version list.
std::string DeflateGzip(std::string_view bytes);

// The name the local version list has in the read-write folder.
inline constexpr std::string_view LocalVersionListName = "VersionList.json";

// Unpacks the compressed default version list shipped with the app (`packaged`) into the
// read-write folder as LocalVersionListName, used when the version record cannot be fetched
// and no local list exists yet. The list is unpacked and parsed before anything is written,
// and written through a temporary file and a rename, so the folder never holds a half list.
// Returns an empty string on success, else why it failed (the folder is then unchanged).
std::string UnpackPackagedVersionList(const std::filesystem::path& packaged,
                                      const std::filesystem::path& readWriteFolder);

}  // namespace GameFramework
