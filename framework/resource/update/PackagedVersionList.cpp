/*
 * Packs and unpacks zlib streams in memory, and installs the shipped version list by running
 * Inflate, the parser and the file write in that order. Each step returns early on failure, so the
 * write comes only after the text has parsed.
 */
#include "framework/resource/update/PackagedVersionList.h"

#include <zlib.h>

#include <array>
#include <limits>

#include "engine/io/AtomicFile.h"
#include "framework/resource/update/VersionList.h"

namespace GameFramework {

std::optional<std::string> Inflate(std::string_view compressed, std::size_t limit) {
    // zlib counts input in a uInt, so a longer view would be cut by the cast below.
    if (compressed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    // 15 + 32: the largest window, and zlib tells gzip from zlib headers by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    std::array<char, 16 * 1024> buffer{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        // avail_out is the room left over, so with 16384 bytes of buffer and 384 left, 16000 are
        // appended.
        out.append(buffer.data(), buffer.size() - stream.avail_out);
        // Checked after every piece, so out passes the limit by at most one buffer before the loop
        // stops. Exactly limit bytes are still accepted, and a stream that ends over the limit
        // loses its Z_STREAM_END here and is refused.
        if (out.size() > limit) status = Z_MEM_ERROR;
        // No progress with input left over means a truncated stream.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;
    }
    // Bytes after the end of the stream make the whole input invalid, even a second gzip member.
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (status != Z_STREAM_END || trailing) return std::nullopt;
    return out;
}

std::string DeflateGzip(std::string_view bytes) {
    z_stream stream{};
    // 15 + 16: gzip framing.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, 16 * 1024> buffer{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        // All input is handed over up front, so Z_FINISH is right from the first call: Z_OK means
        // the buffer filled and another round is needed, Z_STREAM_END that everything is out.
        status = deflate(&stream, Z_FINISH);
        out.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::string{};
}

std::string UnpackPackagedVersionList(const std::filesystem::path& packaged,
                                      const std::filesystem::path& readWriteFolder) {
    const auto compressed = engine::ReadWholeFile(packaged);
    if (!compressed) return "the packaged version list cannot be read";
    const auto text = Inflate(*compressed);
    if (!text) return "the packaged version list is not a valid compressed stream";
    const auto parsed = ParseVersionList(*text);
    if (!parsed.List) return "the packaged " + parsed.Error;
    // The unpacked text itself is written, not a list rebuilt from the parse.
    if (!engine::WriteFileAtomically(readWriteFolder / LocalVersionListName, *text))
        return "the version list cannot be written to the read-write folder";
    return {};
}

}  // namespace GameFramework
