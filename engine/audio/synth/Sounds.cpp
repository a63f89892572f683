/*
 * Renders tones and noise by adding them to a signal, so sounds can overlap. AddTone and AddNoise
 * each build a closure that yields one sample for a time, and MixInto calls it frame by frame and
 * handles placement, panning and wrapping. The closures carry phase or filter state from one call
 * to the next, so they depend on being called in time order.
 */
#include "engine/audio/synth/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine::synth {

namespace {

// Calls `sample(t)` for every frame the sound covers and adds the result, panned.
template <class SampleAt>
void MixInto(Signal& out, double at, double length, double pan, bool wrap, SampleAt&& sample) {
    const std::size_t frames = out.FrameCount();
    if (frames == 0) return;
    const auto first = static_cast<long long>(std::llround(at * out.sampleRate));
    const auto count = static_cast<long long>(std::ceil(length * out.sampleRate));
    // Constant power: a centred sound is as loud as one hard to a side.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    // At the centre the angle is pi/4 and both gains are 1; hard right gives 0 and about 1.414.
    // Mono ignores the pan.
    const double left = out.channels == 1 ? 1.0 : std::cos(angle) * std::numbers::sqrt2;
    const double right = std::sin(angle) * std::numbers::sqrt2;
    for (long long i = 0; i < count; ++i) {
        long long frame = first + i;
        if (wrap) {
            // The remainder keeps the sign of `frame`, so a negative one is lifted into range:
            // with 100 frames, -30 becomes 70. A sound longer than the signal goes round more than
            // once and adds to itself.
            frame %= static_cast<long long>(frames);
            if (frame < 0) frame += static_cast<long long>(frames);
        } else if (frame < 0 || frame >= static_cast<long long>(frames)) {
            // Skipped frames do not call `sample`, so phases and filter state advance only on
            // frames that are written.
            continue;
        }
        const double value = sample(static_cast<double>(i) / out.sampleRate);
        const auto f = static_cast<std::size_t>(frame);
        out.At(f, 0) += static_cast<float>(value * left);
        if (out.channels > 1) out.At(f, 1) += static_cast<float>(value * right);
    }
}

double FrequencyAt(const ToneSpec& spec, double t, double length) {
    double f = spec.frequency;
    if (spec.endFrequency > 0.0) {
        const double span = spec.glide > 0.0 ? spec.glide : length;
        // Past the span x stays at 1, so the end frequency holds. Halfway from 440 to 880 the
        // result is about 622.
        const double x = std::clamp(t / span, 0.0, 1.0);
        // Exponential: a glide sounds even in pitch, not fast at the top.
        f = spec.frequency * std::pow(spec.endFrequency / spec.frequency, x);
    }
    if (spec.vibratoCents != 0.0) {
        const double cents =
            spec.vibratoCents * std::sin(2.0 * std::numbers::pi * spec.vibratoRate * t);
        // 1200 cents make an octave, so a swing of 100 cents multiplies by about 1.06 at its top.
        f *= std::pow(2.0, cents / 1200.0);
    }
    return f;
}

}  // namespace

void AddTone(Signal& out, double at, const ToneSpec& spec, bool wrap) {
    const double length = spec.envelope.Length(spec.hold);
    const double step = 1.0 / out.sampleRate;
    if (spec.partials.empty()) {
        Oscillator osc(spec.wave, out.sampleRate);
        MixInto(out, at, length, spec.pan, wrap, [&](double t) {
            return spec.gain * spec.envelope.Level(t, spec.hold) *
                   osc.Next(FrequencyAt(spec, t, length));
        });
        return;
    }
    // Each partial adds up its own phase instead of computing it from t, so a changing frequency
    // bends the wave without a jump.
    std::vector<double> phases(spec.partials.size(), 0.0);
    MixInto(out, at, length, spec.pan, wrap, [&](double t) {
        const double f = FrequencyAt(spec, t, length);
        double sum = 0.0;
        for (std::size_t p = 0; p < spec.partials.size(); ++p) {
            const Partial& partial = spec.partials[p];
            const double pf = f * partial.ratio;
            // Partials above the band would fold back as stray tones.
            if (pf < out.sampleRate * 0.45)
                sum += partial.gain * std::exp(-partial.damping * t) *
                       std::sin(2.0 * std::numbers::pi * phases[p]);
            // The phase moves on even while the partial is too high to be heard, so it stays in
            // step if a glide brings it back into range.
            phases[p] += pf * step;
            phases[p] -= std::floor(phases[p]);
        }
        return spec.gain * spec.envelope.Level(t, spec.hold) * sum;
    });
}

void AddNoise(Signal& out, double at, const NoiseSpec& spec, bool wrap) {
    const double length = spec.envelope.Length(spec.hold);
    Random random(spec.seed);
    Filter filter(spec.mode, out.sampleRate);
    MixInto(out, at, length, spec.pan, wrap, [&](double t) {
        double cutoff = spec.cutoff;
        // The sweep takes the whole length, release included, and moves by equal ratios: 500 to
        // 2000 passes 1000 halfway.
        if (spec.endCutoff > 0.0)
            cutoff *= std::pow(spec.endCutoff / spec.cutoff, std::clamp(t / length, 0.0, 1.0));
        const double white = random.NextDouble() * 2.0 - 1.0;
        return spec.gain * spec.envelope.Level(t, spec.hold) *
               filter.Process(white, cutoff, spec.q);
    });
}

double NoteHz(int midiNote) {
    // Twelve steps double the frequency: 81 gives 880 and 57 gives 220.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace engine::synth
