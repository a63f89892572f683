#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace GameFramework {

// The CRC-32 (zlib's polynomial) the version lists use for every file and for themselves.
std::uint32_t Crc32(std::string_view bytes);

struct FileDigest {
    std::uint64_t Length = 0;
    std::uint32_t Hash = 0;
};

// The length and CRC-32 of a file, read in pieces so large downloads are not held in memory;
// nothing when it cannot be opened or read.
std::optional<FileDigest> DigestFile(const std::filesystem::path& path);

}  // namespace GameFramework
