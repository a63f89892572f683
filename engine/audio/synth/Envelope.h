#pragma once

namespace engine::synth {

// Loudness over a note's life, 0 to 1: a smooth rise, a fall towards the sustain level, and a
// release after the note's hold time that lands exactly on 0. Smooth (raised-cosine) rises
// and releases are what keep a sound from clicking where it starts and stops.
struct Envelope {
    double attack = 0.005;
    // Time for the fall towards `sustain` to cover about 99% of the way.
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.02;

    // The level `t` seconds into a note held for `hold` seconds.
    double Level(double t, double hold) const;
    // How long a note held for `hold` sounds, release included.
    double Length(double hold) const { return hold + release; }
};

// A percussive note: quick rise, then a fall of `decay` to silence.
Envelope Pluck(double decay, double attack = 0.003);

}  // namespace engine::synth
