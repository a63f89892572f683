#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/Signal.h"

namespace sound_gen {

// A theme with a voice of its own: every sound of the launch theme (4) played higher or
// lower, so the clicks, drops, combos and music of each theme sound alike and yet its own.
// Its files go to "Theme_<id>/<name>.wav" under the sounds folder.
struct ThemeVoice {
    int themeId;
    double semitones;
};
const std::vector<ThemeVoice>& ThemeVoices();

// The folder of a theme's sounds under the sounds folder ("" for the launch theme's).
std::string ThemeSoundFolder(int themeId);

// The signal played `semitones` higher (shorter) or lower (longer), read between its samples
// by straight lines; its first and last frames are the input's, so a sound that starts and
// ends on silence still does.
engine::synth::Signal Transpose(const engine::synth::Signal& signal, double semitones);

}  // namespace sound_gen
