#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/LoopCanvas.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/Sounds.h"
#include "engine/audio/synth/WavEncoder.h"
#include "support/SignalChecks.h"

using namespace engine::synth;

namespace {

constexpr int kRate = 44100;

// Sign changes of channel 0 between two times: twice the frequency of a pure tone.
int ZeroCrossings(const Signal& s, double from, double to) {
    int count = 0;
    for (std::size_t f = FramesFor(from, kRate) + 1; f < FramesFor(to, kRate); ++f)
        count += (s.At(f - 1, 0) < 0) != (s.At(f, 0) < 0);
    return count;
}

}  // namespace

TEST(WavEncoder, WritesPcm16ThatSdlReadsBackAndClipsBeyondFullScale) {
    Signal signal(22050, 2, 3);
    signal.samples = {0.0f, 0.5f, -0.5f, 1.0f, 2.0f, -3.0f};
    const auto wav = EncodeWav16(signal);
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1,
                               &spec, &data, &length))
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 2);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    ASSERT_EQ(length, 12u);
    std::vector<Sint16> samples(6);
    std::memcpy(samples.data(), data, length);
    SDL_FreeWAV(data);
    EXPECT_EQ(samples, (std::vector<Sint16>{0, 16384, -16384, 32767, 32767, -32767}));
}

TEST(Envelope, RisesAndReleasesSmoothlyFromAndToExactSilence) {
    const Envelope env{0.01, 0.2, 0.4, 0.05};
    const double hold = 0.3;
    EXPECT_EQ(env.Level(0.0, hold), 0.0);
    EXPECT_EQ(env.Level(env.Length(hold), hold), 0.0);
    EXPECT_EQ(env.Level(-0.1, hold), 0.0);
    EXPECT_NEAR(env.Level(0.01, hold), 1.0, 1e-9);
    EXPECT_NEAR(env.Level(0.29, hold), 0.4, 0.01) << "has settled on the sustain level";
    double previous = 0.0;
    double largestStep = 0.0;
    for (std::size_t i = 0; i <= FramesFor(env.Length(hold), kRate); ++i) {
        const double level = env.Level(static_cast<double>(i) / kRate, hold);
        ASSERT_GE(level, 0.0);
        ASSERT_LE(level, 1.0);
        largestStep = std::max(largestStep, std::abs(level - previous));
        previous = level;
    }
    EXPECT_LT(largestStep, 0.005) << "no jump a listener would hear as a click";
}

TEST(Sounds, RenderTheSameSamplesEveryTimeAndNoiseFollowsItsSeed) {
    auto render = [](std::uint64_t seed) {
        Signal s(kRate, 2, FramesFor(0.4, kRate));
        AddTone(s, 0.05,
                ToneSpec{.wave = Waveform::Square,
                         .frequency = 440,
                         .endFrequency = 660,
                         .envelope = Pluck(0.2),
                         .hold = 0.2,
                         .vibratoRate = 5,
                         .vibratoCents = 20,
                         .pan = -0.5});
        AddNoise(s, 0.1, NoiseSpec{.envelope = Pluck(0.1), .seed = seed});
        return s.samples;
    };
    EXPECT_EQ(render(7), render(7));
    EXPECT_NE(render(7), render(8));
}

TEST(Sounds, AGlideMovesThePitchFromStartToEnd) {
    Signal s(kRate, 1, FramesFor(1.0, kRate));
    AddTone(s, 0.0,
            ToneSpec{.frequency = 200,
                     .endFrequency = 800,
                     .glide = 0.5,
                     .envelope = Envelope{0.001, 0.0, 1.0, 0.01},
                     .hold = 0.98});
    EXPECT_NEAR(ZeroCrossings(s, 0.0, 0.05) / 2 / 0.05, 200 * std::pow(4.0, 0.05), 25);
    EXPECT_NEAR(ZeroCrossings(s, 0.6, 0.9) / 2 / 0.3, 800, 10) << "holds the end pitch";
}

TEST(Sounds, PartialsAboveTheBandAreLeftOut) {
    Signal s(kRate, 1, FramesFor(0.1, kRate));
    AddTone(s, 0.0,
            ToneSpec{.frequency = 15000,
                     .envelope = Envelope{0.001, 0.0, 1.0, 0.01},
                     .hold = 0.08,
                     .partials = {{2.0, 1.0, 0.0}}});
    EXPECT_EQ(Peak(s), 0.0f) << "30 kHz would fold back to an audible 14 kHz";
}

TEST(Mastering, AnEffectPeaksBelowFullScaleAndStartsAndEndsOnSilence) {
    Signal s(kRate, 1, FramesFor(0.3, kRate));
    AddTone(s, 0.0, ToneSpec{.wave = Waveform::Saw, .frequency = 110, .gain = 3.0});
    for (float& sample : s.samples)
        sample += 0.4f;  // a DC offset, as a lopsided layer leaves
    MasterEffect(s, -1.0);
    EXPECT_NEAR(Peak(s), DbToGain(-1.0), 1e-4);
    EXPECT_EQ(s.samples.front(), 0.0f);
    EXPECT_EQ(s.samples.back(), 0.0f);
    double tail = 0.0;
    const std::size_t from = FramesFor(0.25, kRate);
    for (std::size_t f = from; f < s.FrameCount() - 200; ++f)
        tail += s.At(f, 0);
    EXPECT_LT(std::abs(tail / (s.FrameCount() - 200 - from)), 0.02) << "the offset is gone";
}

TEST(LoopCanvas, ALoopWithRingingNotesAndEchoesRepeatsWithoutASeam) {
    LoopCanvas canvas(kRate, 2, 120.0, 8);  // four seconds
    EXPECT_EQ(canvas.Mix().FrameCount(), FramesFor(4.0, kRate));
    // The last note rings a beat and a half past the end of the loop.
    for (int beat = 0; beat < 8; ++beat)
        canvas.Note(beat + 0.5, 1.5,
                    ToneSpec{.frequency = NoteHz(60 + beat), .envelope = Pluck(0.8), .pan = 0.6});
    Signal loop = canvas.Take();
    ProcessAsLoop(loop, [](Signal& s) { PingPongEcho(s, 0.3, 0.5, 0.4); });
    MasterLoop(loop, -3.0);
    EXPECT_NEAR(Peak(loop), DbToGain(-3.0), 1e-4);
    EXPECT_TRUE(test_support::SeamIsSmooth(loop));
    EXPECT_GT(test_support::PeakBetween(loop, 0, 2000), 0.05f) << "sound really crosses the seam";
}

TEST(Mastering, TrimTailKeepsASoundAsLongAsItIsHeard) {
    Signal s(kRate, 1, FramesFor(2.0, kRate));
    AddTone(s, 0.1, ToneSpec{.envelope = Pluck(0.2), .hold = 0.2});
    TrimTail(s, -60.0, 0.01);
    EXPECT_GT(s.Seconds(), 0.3);
    EXPECT_LT(s.Seconds(), 0.5) << "the silent second and more is gone";
    const float peak = Peak(s);
    EXPECT_GT(test_support::PeakBetween(s, s.FrameCount() - FramesFor(0.011, kRate),
                                        s.FrameCount() - FramesFor(0.009, kRate)),
              0.0f);
    EXPECT_LT(
        test_support::PeakBetween(s, s.FrameCount() - FramesFor(0.009, kRate), s.FrameCount()),
        peak * DbToGain(-60.0));
}
