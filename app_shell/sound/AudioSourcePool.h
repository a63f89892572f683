#pragma once

#include "engine/audio/AudioDevice.h"
#include "framework/resource/ResourceManager.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::scripts::FrameworkComponents {

// The fast road of button clicks: a click file is read once and kept, and every later click
// starts within the call on the audio device, outside the sound groups. It ignores the
// player's sound switch, as clicks always have.
//
// Main thread only. The resource manager and the device must outlive it.
class AudioSourcePool {
  public:
    // Where click files live: "Assets/Velmora/Sounds/" + name.
    static constexpr std::string_view kFolderPrefix = "Assets/Velmora/Sounds/";

    AudioSourcePool(const GameFramework::ResourceManager& resources, engine::AudioDevice& audio)
        : resources_(resources), audio_(audio) {}

    // The play's id; engine::kNoSound when the file is missing or unreadable (logged once per
    // name, and not looked for again) or the device has no channel free.
    engine::SoundId PlaySound(std::string_view name);

    bool IsLoaded(std::string_view name) const;

  private:
    const GameFramework::ResourceManager& resources_;
    engine::AudioDevice& audio_;
    // A name whose file could not be read keeps an empty clip.
    std::map<std::string, std::shared_ptr<const engine::SoundClip>, std::less<>> clips_;
};

}  // namespace Velmora::scripts::FrameworkComponents
