/*
 * Works out how long an audio clip plays from its bytes alone. The leading four bytes choose the
 * parser: SDL decodes WAV data whole so that its frames can be counted, while Ogg data is walked
 * page by page in place. Both paths end in a frame count and a sample rate, which become one
 * duration. A failure returns nothing and leaves its reason in the caller's error string.
 */
#include "engine/audio/AudioFormatProbe.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Builds the value from the highest byte down, so neither the host's byte order nor the pointer's
// alignment matters: 44 AC 00 00 gives 44100. The caller must have checked that four bytes are
// there.
std::uint32_t ReadLe32(const std::byte* p) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::to_integer<std::uint32_t>(p[i]);
    return value;
}

std::uint64_t ReadLe64(const std::byte* p) {
    return static_cast<std::uint64_t>(ReadLe32(p)) |
           (static_cast<std::uint64_t>(ReadLe32(p + 4)) << 32);
}

bool StartsWith(std::span<const std::byte> bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

// The rate must not be zero; both probes refuse that first. 66150 frames at 44100 give 1 s and a
// rest of 22050, which is 500,000,000 ns.
Duration FramesToDuration(std::uint64_t frames, std::uint32_t rate) {
    // Whole seconds and the rest apart, so long streams do not overflow.
    const auto seconds = frames / rate;
    const auto rest = frames % rate;
    return std::chrono::seconds(seconds) + Duration(rest * 1'000'000'000ULL / rate);
}

std::optional<ProbedAudio> ProbeWav(std::span<const std::byte> bytes, std::string& error) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 hands the source over to SDL, which closes it on failure too.
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // 16-bit stereo has 4 bytes a frame, so 176400 bytes at 44100 Hz are one second.
    const std::uint32_t frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes == 0 || spec.freq <= 0) {
        error = "WAV without a usable format";
        return std::nullopt;
    }
    return ProbedAudio{
        FramesToDuration(length / frameBytes, static_cast<std::uint32_t>(spec.freq))};
}

// Ogg page: "OggS", version, flags, granule position (8), serial (4), sequence (4), CRC (4),
// segment count, segment sizes, body. Vorbis identification packet: 0x01 "vorbis", version
// (4), channels (1), sample rate (4).
std::optional<ProbedAudio> ProbeOggVorbis(std::span<const std::byte> bytes, std::string& error) {
    constexpr std::size_t kHeader = 27;
    std::size_t pos = 0;
    std::optional<std::uint32_t> serial;
    std::uint32_t rate = 0;
    std::optional<std::uint64_t> lastGranule;
    // Each size is checked before the bytes it covers are read: fixed header, segment table, body.
    // Stray bytes after the last page fail the signature test and so refuse the whole clip.
    while (pos < bytes.size()) {
        const auto page = bytes.subspan(pos);
        if (page.size() < kHeader || !StartsWith(page, "OggS")) {
            error = "damaged or truncated Ogg page";
            return std::nullopt;
        }
        const auto segments = std::to_integer<std::size_t>(page[26]);
        if (page.size() < kHeader + segments) {
            error = "truncated Ogg page";
            return std::nullopt;
        }
        std::size_t bodySize = 0;
        for (std::size_t i = 0; i < segments; ++i)
            bodySize += std::to_integer<std::size_t>(page[kHeader + i]);
        if (page.size() < kHeader + segments + bodySize) {
            error = "truncated Ogg page";
            return std::nullopt;
        }
        const auto body = page.subspan(kHeader + segments, bodySize);
        const std::uint64_t granule = ReadLe64(page.data() + 6);
        const std::uint32_t pageSerial = ReadLe32(page.data() + 14);
        // The first page settles which stream is measured; pages of other streams are stepped
        // over. The rate sits at 7 + 4 + 1 = 12, so 16 bytes must be present.
        if (!serial) {
            if (body.size() < 16 || !StartsWith(body, "\x01vorbis")) {
                error = "Ogg stream that is not Vorbis";
                return std::nullopt;
            }
            serial = pageSerial;
            rate = ReadLe32(body.data() + 12);
        }
        // A granule of all ones marks a page on which no packet ends.
        if (pageSerial == *serial && granule != ~std::uint64_t{0})
            lastGranule = std::max(lastGranule.value_or(0), granule);
        pos += kHeader + segments + bodySize;
    }
    if (rate == 0 || !lastGranule) {
        error = "Ogg Vorbis stream without audio";
        return std::nullopt;
    }
    // Vorbis granules count frames from the start, so 88200 at 44100 Hz is 2 s.
    return ProbedAudio{FramesToDuration(*lastGranule, rate)};
}

}  // namespace

std::optional<ProbedAudio> ProbeAudio(std::span<const std::byte> bytes, std::string& error) {
    if (StartsWith(bytes, "RIFF")) return ProbeWav(bytes, error);
    if (StartsWith(bytes, "OggS")) return ProbeOggVorbis(bytes, error);
    error = "neither WAV nor Ogg Vorbis data";
    return std::nullopt;
}

}  // namespace engine
