/*
 * Computes CRC-32 values over memory or a whole file; both ways go through Extend, which carries a
 * running value from one piece to the next.
 */
#include "framework/resource/update/Crc32.h"

#include <zlib.h>

#include <array>
#include <fstream>

namespace GameFramework {

namespace {

// Passing the result for "ab" back in with "cd" gives the value of "abcd", so piece size never
// changes the hash. Empty bytes return crc as it came.
std::uint32_t Extend(std::uint32_t crc, std::string_view bytes) {
    uLong value = crc;
    // zlib takes a uInt length: feed very large views in pieces.
    constexpr std::size_t kPiece = 1u << 30;
    while (!bytes.empty()) {
        const auto size = std::min(bytes.size(), kPiece);
        value = crc32(value, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(size));
        bytes.remove_prefix(size);
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    return Extend(0, bytes);
}

std::optional<FileDigest> DigestFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    FileDigest digest;
    std::array<char, 64 * 1024> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        digest.Length += got;
        // The last read usually comes up short and ends the loop, but its bytes are counted here
        // first.
        digest.Hash = Extend(digest.Hash, std::string_view(buffer.data(), got));
    }
    // Reaching the end sets only eof and fail; bad means a real read error, so the partial digest
    // is dropped.
    if (in.bad()) return std::nullopt;
    return digest;
}

}  // namespace GameFramework
