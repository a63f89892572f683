#include "tools/sound_gen/ThemeVoicing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using engine::synth::Signal;

namespace {

// A sine of `hz` for `seconds`, silent at both ends.
Signal Tone(double hz, double seconds) {
    Signal s(44100, 2, static_cast<std::size_t>(seconds * 44100));
    for (std::size_t f = 1; f + 1 < s.FrameCount(); ++f)
        for (int c = 0; c < 2; ++c)
            s.At(f, c) = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * f / 44100));
    return s;
}

int SignChanges(const Signal& s) {
    int count = 0;
    for (std::size_t f = 2; f + 1 < s.FrameCount(); ++f)
        count += (s.At(f - 1, 0) < 0) != (s.At(f, 0) < 0);
    return count;
}

}  // namespace

TEST(ThemeVoicing, TransposingKeepsTheNotesOfTheToneInFewerOrMoreFramesAndItsSilentEnds) {
    const Signal tone = Tone(440, 0.5);
    for (double semitones : {-3.0, 2.0, 3.0, 12.0}) {
        SCOPED_TRACE(semitones);
        const Signal moved = sound_gen::Transpose(tone, semitones);
        const double ratio = std::pow(2.0, semitones / 12.0);
        EXPECT_NEAR(moved.Seconds(), tone.Seconds() / ratio, 2.0 / 44100);
        // As many cycles in a shorter or longer time: the pitch moved by the ratio.
        EXPECT_NEAR(SignChanges(moved), SignChanges(tone), 2);
        EXPECT_EQ(moved.channels, 2);
        EXPECT_EQ(moved.At(0, 0), 0.0f);
        EXPECT_EQ(moved.At(moved.FrameCount() - 1, 1), 0.0f);
    }
}
