/*
 * Computes MD5 digests and writes them as hexadecimal text. Md5() feeds whole 64-byte blocks to
 * State::Block() straight from the input, then one or two padded blocks from a local buffer, and
 * reads the digest out of the four state words. Md5Sum() chains Md5() and ToHex().
 */
#include "ad_sdk/core/Md5Util.h"

#include <bit>

namespace ZQ::Util {

namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321.
constexpr std::array<std::uint32_t, 64> kShift = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// The running hash: it starts from the fixed initial words of MD5 and each Block() call changes
// it, so blocks must come in message order.
struct State {
    std::uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;

    void Block(const std::uint8_t* block) {
        std::uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            // Bytes are joined by shifts, lowest first, so the result does not depend on the
            // machine's byte order or the block's alignment.
            m[i] = static_cast<std::uint32_t>(block[i * 4]) |
                   static_cast<std::uint32_t>(block[i * 4 + 1]) << 8 |
                   static_cast<std::uint32_t>(block[i * 4 + 2]) << 16 |
                   static_cast<std::uint32_t>(block[i * 4 + 3]) << 24;
        }
        std::uint32_t aa = a, bb = b, cc = c, dd = d;
        for (std::uint32_t i = 0; i < 64; ++i) {
            std::uint32_t f = 0;
            std::uint32_t g = 0;
            if (i < 16) {
                f = (bb & cc) | (~bb & dd);
                g = i;
            } else if (i < 32) {
                f = (dd & bb) | (~dd & cc);
                // Each group of 16 steps takes the message words in its own order: here steps 16,
                // 17 and 18 read words 1, 6 and 11.
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = bb ^ cc ^ dd;
                g = (3 * i + 5) % 16;
            } else {
                f = cc ^ (bb | ~dd);
                g = (7 * i) % 16;
            }
            // Saved first, because dd is overwritten before aa takes its old value.
            const std::uint32_t next = dd;
            dd = cc;
            cc = bb;
            bb = bb + std::rotl(aa + f + kSine[i] + m[g], static_cast<int>(kShift[i]));
            aa = next;
        }
        // Adding to the words from before the block, instead of replacing them, carries the
        // earlier blocks into the result.
        a += aa;
        b += bb;
        c += cc;
        d += dd;
    }
};

}  // namespace

Md5Util::Digest Md5Util::Md5(std::span<const std::byte> bytes) {
    State state;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t offset = 0;
    for (; offset + 64 <= size; offset += 64)
        state.Block(data + offset);

    // The tail, a one bit, zeros, then the length in bits (little-endian), in one or two blocks.
    std::uint8_t tail[128] = {};
    // Between 0 and 63 bytes are left; a message of exactly 64 bytes leaves 0 and still gets a
    // padding block.
    const std::size_t rest = size - offset;
    for (std::size_t i = 0; i < rest; ++i)
        tail[i] = data[offset + i];
    tail[rest] = 0x80;
    // The marker byte and 8 length bytes must fit after the tail: 55 + 1 + 8 fills 64, while a
    // tail of 56 needs a second block.
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(size) * 8u;
    for (std::size_t i = 0; i < 8; ++i)
        tail[tailSize - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    for (std::size_t block = 0; block < tailSize; block += 64)
        state.Block(tail + block);

    Digest digest{};
    const std::uint32_t words[4] = {state.a, state.b, state.c, state.d};
    for (std::size_t w = 0; w < 4; ++w)
        for (std::size_t i = 0; i < 4; ++i)
            digest[w * 4 + i] = static_cast<std::uint8_t>(words[w] >> (8 * i));
    return digest;
}

std::string Md5Util::Md5Sum(std::string_view text) {
    return ToHex(Md5(std::as_bytes(std::span(text.data(), text.size()))));
}

std::string Md5Util::ToHex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (std::uint8_t byte : digest) {
        // The high digit goes first and zeros are kept: 0x0a gives "0a", so the length stays 32.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace ZQ::Util
