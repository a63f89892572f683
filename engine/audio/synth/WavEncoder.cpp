/*
 * Writes a 44-byte header and then the samples into one byte vector, through a small writer that
 * appends to it. The header fields must be written in exactly this order, since readers find them
 * by position.
 */
#include "engine/audio/synth/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine::synth {

namespace {

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::byte>& out) : out_(out) {}
    void Text(std::string_view text) {
        for (char c : text)
            out_.push_back(static_cast<std::byte>(c));
    }
    void U16(std::uint16_t v) {
        // Low byte first, as the format requires: 0x1234 is written as 34 12.
        for (int i = 0; i < 2; ++i)
            out_.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xff));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out_.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xff));
    }

  private:
    std::vector<std::byte>& out_;
};

}  // namespace

std::vector<std::byte> EncodeWav16(const Signal& signal) {
    const auto channels = static_cast<std::uint16_t>(signal.channels);
    const auto rate = static_cast<std::uint32_t>(signal.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(signal.samples.size() * 2);
    std::vector<std::byte> out;
    out.reserve(44 + dataBytes);
    ByteWriter w(out);
    w.Text("RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    w.U32(36 + dataBytes);
    w.Text("WAVE");
    w.Text("fmt ");
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(channels);
    w.U32(rate);
    // Bytes per second: 44100 in stereo gives 176400. The next field is the bytes in one frame,
    // here 4.
    w.U32(rate * channels * 2);
    w.U16(static_cast<std::uint16_t>(channels * 2));
    w.U16(16);
    w.Text("data");
    w.U32(dataBytes);
    for (float sample : signal.samples) {
        // Clipping comes before the conversion because a larger value would not fit in 16 bits.
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        w.U16(static_cast<std::uint16_t>(value));
    }
    return out;
}

}  // namespace engine::synth
