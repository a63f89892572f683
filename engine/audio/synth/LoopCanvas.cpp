/*
 * Turns beat positions into seconds and adds each sound to one signal of fixed length, with
 * wrapping on. At 120 beats per minute, 8 beats make a 4 second signal.
 */
#include "engine/audio/synth/LoopCanvas.h"

#include <utility>

namespace engine::synth {

LoopCanvas::LoopCanvas(int sampleRate, int channels, double beatsPerMinute, int beats)
    : beatSeconds_(60.0 / beatsPerMinute),
      beats_(beats),
      signal_(sampleRate, channels, FramesFor(beats * 60.0 / beatsPerMinute, sampleRate)) {}

void LoopCanvas::Note(double beat, double beatsHeld, ToneSpec spec) {
    // The spec is this call's own copy, so the caller can reuse theirs.
    spec.hold = beatsHeld * beatSeconds_;
    AddTone(signal_, beat * beatSeconds_, spec, true);
}

void LoopCanvas::Noise(double beat, NoiseSpec spec) {
    AddNoise(signal_, beat * beatSeconds_, spec, true);
}

}  // namespace engine::synth
