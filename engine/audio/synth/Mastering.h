#pragma once

#include <functional>

#include "engine/audio/synth/Signal.h"

namespace engine::synth {

// A decibel level relative to full scale, as a linear gain.
double DbToGain(double db);

// The last step of a sound effect: the DC offset taken out, the peak brought to `peakDb`
// (below 0 dBFS, so nothing clips), and the first and last few milliseconds faded so the
// file starts and ends on exact silence.
void MasterEffect(Signal& signal, double peakDb = -1.0, double edgeSeconds = 0.004);

// Cuts the tail after the last moment the sound is louder than `belowDb` under its peak
// (keeping `marginSeconds` after it), so an effect is as long as it is heard.
void TrimTail(Signal& signal, double belowDb = -60.0, double marginSeconds = 0.01);

// The last step of a music loop: the mean taken out and the peak brought to `peakDb`. No
// fades and no filter with memory, which would break the seam.
void MasterLoop(Signal& signal, double peakDb = -3.0);

// Runs an effect with memory (an echo, a filter) over a loop as if the loop had already
// been playing: the effect sees the loop three times over and the last pass is kept, so the
// echoes of the end ring on into the start and the seam stays seamless.
void ProcessAsLoop(Signal& loop, const std::function<void(Signal&)>& effect);

// Echoes that bounce between left and right (or simply repeat, in mono).
void PingPongEcho(Signal& signal, double delaySeconds, double feedback, double mix);

// A gentle low-pass over the whole signal, to take the edge off a bright mix.
void Soften(Signal& signal, double cutoff);

}  // namespace engine::synth
