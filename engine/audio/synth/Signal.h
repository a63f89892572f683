#pragma once

#include <cstddef>
#include <vector>

namespace engine::synth {

// Rendered sound: interleaved float frames, full scale at +/-1.
struct Signal {
    Signal(int rate, int channelCount, std::size_t frames)
        : sampleRate(rate), channels(channelCount), samples(frames * channelCount, 0.0f) {}

    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / sampleRate; }
    float& At(std::size_t frame, int channel) { return samples[frame * channels + channel]; }
    float At(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }

    int sampleRate;
    int channels;
    std::vector<float> samples;
};

// Frames in `seconds` at `rate`, rounded to the nearest.
std::size_t FramesFor(double seconds, int rate);

// The largest absolute sample.
float Peak(const Signal& signal);

}  // namespace engine::synth
