#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ZQ::Util {

// MD5 (RFC 1321) for names and checks, never for security: file names of cached downloads
// and package checks.
class Md5Util {
  public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest Md5(std::span<const std::byte> bytes);
    // The digest of the text's bytes (UTF-8 as stored) as 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
    static std::string ToHex(const Digest& digest);
};

}  // namespace ZQ::Util
