#pragma once

#include <cstdint>

#include "engine/core/IClock.h"

namespace engine {

// A play of a sound effect or of the music. Serial, never reused within a run; 0 is "nothing
// plays", which is what the game's sound calls answer when they play nothing.
using SoundId = std::int32_t;
inline constexpr SoundId kNoSound = 0;

struct PlayParams {
    // 0 (silent) to 1 (as recorded); outside values are clamped, NaN is silent.
    float volume = 1.0f;
    // Plays until stopped. A looping play always starts at the clip's beginning.
    bool loop = false;
    // Skips this much of the clip; a clip no longer than its offset plays nothing.
    Duration startAt{};
    // When every channel is busy, a play takes the channel of the oldest play of the lowest
    // priority not above its own; with none such it plays nothing.
    int priority = 0;
};

struct MusicParams {
    float volume = 1.0f;
    bool loop = true;
    Duration fadeIn{};
};

struct AudioSettings {
    // How many effects may sound at once.
    int maxChannels = 16;
    int sampleRate = 44100;
    // Frames per hardware buffer: smaller answers sooner, larger survives a busy frame.
    int bufferFrames = 1024;
};

// Where a clip of `length` must start so that at most `remaining` of it plays: the game plays
// the end of a long sound (a score roll) when only a short moment is left for it.
Duration StartOffsetForTail(Duration length, Duration remaining);

}  // namespace engine
