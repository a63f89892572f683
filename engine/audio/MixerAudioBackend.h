#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

// The SDL2_mixer device, or nothing and `error` when no sound output can be opened (no sound
// card, no audio driver, or another mixer device of this process is still open). The mixer
// stays open while the backend or any clip it decoded lives.
std::unique_ptr<IAudioBackend> OpenMixerBackend(const AudioSettings& settings, std::string& error);

}  // namespace engine
