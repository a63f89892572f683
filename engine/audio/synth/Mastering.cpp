/*
 * Finishes rendered signals in place, either as one-shot effects or as loops. The peak is set
 * after offset removal and fades, because both change it. Processing that remembers earlier
 * samples keeps separate state per channel, and for a loop it can be run through ProcessAsLoop,
 * which gives that state time to settle.
 */
#include "engine/audio/synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/synth/Filter.h"

namespace engine::synth {

namespace {

void ScalePeakTo(Signal& signal, double peakDb) {
    const float peak = Peak(signal);
    // Silence has no peak to scale from, and dividing by it would fill the signal with invalid
    // values.
    if (peak <= 0.0f) return;
    const auto gain = static_cast<float>(DbToGain(peakDb) / peak);
    for (float& sample : signal.samples)
        sample *= gain;
}

}  // namespace

double DbToGain(double db) {
    // Amplitude decibels, hence 20: -20 dB gives 0.1 and -60 dB gives 0.001.
    return std::pow(10.0, db / 20.0);
}

void MasterEffect(Signal& signal, double peakDb, double edgeSeconds) {
    const std::size_t frames = signal.FrameCount();
    for (int c = 0; c < signal.channels; ++c) {
        DcBlocker blocker;
        for (std::size_t f = 0; f < frames; ++f)
            signal.At(f, c) = static_cast<float>(blocker.Process(signal.At(f, c)));
    }
    // Each fade covers at most half the signal, so the two never overlap and no frame is faded
    // twice.
    const std::size_t edge = std::min(FramesFor(edgeSeconds, signal.sampleRate), frames / 2);
    for (std::size_t f = 0; f < edge; ++f) {
        // x is 0 for f = 0, which makes the first and last frames exactly 0.
        const double x = static_cast<double>(f) / static_cast<double>(edge);
        const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
        for (int c = 0; c < signal.channels; ++c) {
            signal.At(f, c) *= gain;
            signal.At(frames - 1 - f, c) *= gain;
        }
    }
    ScalePeakTo(signal, peakDb);
}

void TrimTail(Signal& signal, double belowDb, double marginSeconds) {
    const float threshold = static_cast<float>(Peak(signal) * DbToGain(belowDb));
    std::size_t lastLoud = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        // Samples are interleaved, so the division turns a sample index into a frame: index 7 in
        // stereo is frame 3. In a silent signal nothing exceeds the threshold of 0 and lastLoud
        // stays 0.
        if (std::abs(signal.samples[i]) > threshold) lastLoud = i / signal.channels;
    }
    // The limit to the current frame count keeps the resize from lengthening the signal.
    const std::size_t keep =
        std::min(signal.FrameCount(), lastLoud + 1 + FramesFor(marginSeconds, signal.sampleRate));
    signal.samples.resize(keep * signal.channels);
}

void MasterLoop(Signal& signal, double peakDb) {
    const std::size_t frames = signal.FrameCount();
    if (frames == 0) return;
    for (int c = 0; c < signal.channels; ++c) {
        double sum = 0.0;
        for (std::size_t f = 0; f < frames; ++f)
            sum += signal.At(f, c);
        // Subtracting one constant per channel leaves the step from the last frame to the first as
        // it was.
        const auto mean = static_cast<float>(sum / static_cast<double>(frames));
        for (std::size_t f = 0; f < frames; ++f)
            signal.At(f, c) -= mean;
    }
    ScalePeakTo(signal, peakDb);
}

void ProcessAsLoop(Signal& loop, const std::function<void(Signal&)>& effect) {
    constexpr int kPasses = 3;
    const std::size_t samples = loop.samples.size();
    // The effect works on a longer copy and must keep its length, because the last `samples`
    // values are taken as the final pass.
    Signal tiled(loop.sampleRate, loop.channels, loop.FrameCount() * kPasses);
    for (int pass = 0; pass < kPasses; ++pass)
        std::copy(loop.samples.begin(), loop.samples.end(), tiled.samples.begin() + pass * samples);
    effect(tiled);
    std::copy(tiled.samples.end() - static_cast<std::ptrdiff_t>(samples), tiled.samples.end(),
              loop.samples.begin());
}

void PingPongEcho(Signal& signal, double delaySeconds, double feedback, double mix) {
    // A delay of at least one frame keeps the lines from being empty and the modulo on `head` from
    // dividing by zero.
    const std::size_t delay = std::max<std::size_t>(1, FramesFor(delaySeconds, signal.sampleRate));
    const std::size_t frames = signal.FrameCount();
    const int channels = signal.channels;
    // One delay line per channel; in stereo each feeds the other side.
    std::vector<std::vector<float>> lines(channels, std::vector<float>(delay, 0.0f));
    std::vector<float> delayed(channels);
    std::size_t head = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        // The input is averaged to mono before the echo is added to the signal, so echoes
        // recirculate through `feedback` alone.
        float mono = 0.0f;
        for (int c = 0; c < channels; ++c) {
            // Read before this slot is overwritten below: it holds what was written `delay` frames
            // ago.
            delayed[c] = lines[c][head];
            mono += signal.At(f, c) / static_cast<float>(channels);
        }
        for (int c = 0; c < channels; ++c) {
            const float crossed = delayed[(c + 1) % channels];
            lines[c][head] = (c == 0 ? mono : 0.0f) + static_cast<float>(feedback) * crossed;
            signal.At(f, c) += static_cast<float>(mix) * delayed[c];
        }
        head = (head + 1) % delay;
    }
}

void Soften(Signal& signal, double cutoff) {
    for (int c = 0; c < signal.channels; ++c) {
        // A new filter for each channel, so the end of one does not leak into the start of the
        // next.
        Filter filter(FilterMode::LowPass, signal.sampleRate);
        for (std::size_t f = 0; f < signal.FrameCount(); ++f)
            signal.At(f, c) = static_cast<float>(filter.Process(signal.At(f, c), cutoff, 0.6));
    }
}

}  // namespace engine::synth
