/*
 * Checks a PNG's structure without decoding its pixels. IsWholePng steps from chunk to chunk by
 * their length fields, comparing each CRC, and succeeds only on reaching IEND after some IDAT.
 */
#include "ad_sdk/download/PngFileCheck.h"

#include "framework/resource/update/Crc32.h"

#include <cstddef>
#include <cstdint>

namespace ZQ {

namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
// A chunk's length field, its type, and the CRC after the data.
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kTypeBytes = 4;
constexpr std::size_t kCrcBytes = 4;
// PNG lengths stop below 2^31.
constexpr std::uint32_t kMaxChunkLength = 0x7fffffffu;

std::uint32_t BigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher bits; 00 00 01 02
    // gives 258.
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

bool HasPngSignature(std::string_view bytes) {
    return bytes.starts_with(kSignature);
}

bool IsWholePng(std::string_view bytes) {
    if (!HasPngSignature(bytes)) return false;
    std::size_t at = kSignature.size();
    bool first = true;
    bool sawData = false;
    // Twelve bytes is the size of a chunk without data. `at` never passes the end, so the
    // subtraction cannot wrap.
    while (bytes.size() - at >= kLengthBytes + kTypeBytes + kCrcBytes) {
        const std::uint32_t length = BigEndian32(bytes.substr(at, kLengthBytes));
        if (length > kMaxChunkLength) return false;
        const std::size_t typeAt = at + kLengthBytes;
        // The loop condition guarantees these twelve bytes, so subtracting is safe from wrapping,
        // and a length running past the end is caught before the CRC is read.
        if (bytes.size() - typeAt - kTypeBytes - kCrcBytes < length) return false;
        // The CRC covers the type and the data.
        const std::string_view covered = bytes.substr(typeAt, kTypeBytes + length);
        const std::string_view type = covered.substr(0, kTypeBytes);
        if (GameFramework::Crc32(covered) != BigEndian32(bytes.substr(typeAt + covered.size())))
            return false;
        if (first && type != "IHDR") return false;
        first = false;
        if (type == "IDAT") sawData = true;
        if (type == "IEND") return sawData;
        // An IHDR at 8 with 13 data bytes has its type at 12, covers 17 bytes and puts the next
        // chunk at 33.
        at = typeAt + covered.size() + kCrcBytes;
    }
    // The bytes ran out before IEND, as in a file cut short.
    return false;
}

}  // namespace ZQ
