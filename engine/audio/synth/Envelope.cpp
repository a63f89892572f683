/*
 * Works out a note's loudness as a pure function of time, with no state kept between calls, so
 * times may be asked for in any order.
 */
#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// 0 at 0, 1 at 1, flat at both ends.
double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace

double Envelope::Level(double t, double hold) const {
    if (t < 0.0) return 0.0;
    auto held = [this](double at) {
        if (at < attack) return SmoothStep(at / attack);
        const double since = at - attack;
        if (decay <= 0.0) return sustain;
        // e^-4.6 is about 1%: the fall has essentially arrived after `decay`.
        return sustain + (1.0 - sustain) * std::exp(-4.6 * since / decay);
    };
    if (t < hold) return held(t);
    if (release <= 0.0) return 0.0;
    const double fromRelease = t - hold;
    if (fromRelease >= release) return 0.0;
    // The release falls from the level reached at `hold`, so a note let go during its attack does
    // not jump: attack 0.01 and hold 0.005 release from 0.5.
    return held(hold) * (1.0 - SmoothStep(fromRelease / release));
}

Envelope Pluck(double decay, double attack) {
    // A decay of 0.2 gives a release of 0.05; short decays still get 0.01.
    return Envelope{attack, decay, 0.0, std::max(0.01, decay * 0.25)};
}

}  // namespace engine::synth
