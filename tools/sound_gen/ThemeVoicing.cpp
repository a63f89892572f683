/*
 * Gives some themes their own pitch by resampling finished signals, which changes length along
 * with pitch.
 */
#include "tools/sound_gen/ThemeVoicing.h"

#include <cmath>
#include <string>

namespace sound_gen {

const std::vector<ThemeVoice>& ThemeVoices() {
    // Sunrise brighter, Lagoon deeper, Meadow a little lighter than Twilight.
    static const std::vector<ThemeVoice> voices{{1, 3}, {2, -3}, {3, 2}};
    return voices;
}

std::string ThemeSoundFolder(int themeId) {
    for (const ThemeVoice& voice : ThemeVoices())
        if (voice.themeId == themeId) return "Theme_" + std::to_string(themeId);
    return {};
}

engine::synth::Signal Transpose(const engine::synth::Signal& signal, double semitones) {
    const double ratio = std::pow(2.0, semitones / 12.0);
    const std::size_t frames = signal.FrameCount();
    // With no frames, the unsigned frames - 1 below would wrap round; a single frame has nothing
    // to interpolate.
    if (frames < 2) return signal;
    // Counts the read positions that fit: 12 semitones make the ratio 2, so 6 frames give floor(5
    // / 2) + 1 = 3, read at 0, 2 and 4.
    const auto out =
        static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / ratio)) + 1;
    engine::synth::Signal result(signal.sampleRate, signal.channels, out);
    for (std::size_t j = 0; j < out; ++j) {
        const double at = static_cast<double>(j) * ratio;
        const auto i = static_cast<std::size_t>(at);
        const float t = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < signal.channels; ++c) {
            const float a = signal.At(i, c);
            const float b = i + 1 < frames ? signal.At(i + 1, c) : a;
            result.At(j, c) = a + (b - a) * t;
        }
    }
    // The last read can stop short of the input's end, at frame 4 of 0 to 5 in that example, so
    // the final frame is copied over it.
    for (int c = 0; c < signal.channels; ++c)
        result.At(out - 1, c) = signal.At(frames - 1, c);
    return result;
}

}  // namespace sound_gen
