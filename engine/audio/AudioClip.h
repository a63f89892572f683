#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/IClock.h"

namespace engine {

// What a backend keeps of a decoded clip (a mixer chunk, a stream, or only its length).
class BackendClip {
  public:
    virtual ~BackendClip() = default;
};

struct EffectAudio {};
struct MusicAudio {};

// A clip loaded by one audio device and playable only on it. Shared: a play keeps its clip
// alive until it ends, so a cache may drop a clip that is still sounding.
template <class Kind>
class LoadedAudio {
  public:
    LoadedAudio(std::string name, Duration length, std::shared_ptr<const BackendClip> data,
                std::uint64_t deviceSerial)
        : name_(std::move(name)),
          length_(length),
          data_(std::move(data)),
          deviceSerial_(deviceSerial) {}

    const std::string& Name() const { return name_; }
    Duration Length() const { return length_; }

    const BackendClip& Data() const { return *data_; }
    std::uint64_t DeviceSerial() const { return deviceSerial_; }

  private:
    std::string name_;
    Duration length_;
    std::shared_ptr<const BackendClip> data_;
    std::uint64_t deviceSerial_;
};

// A sound effect, decoded whole into memory.
using SoundClip = LoadedAudio<EffectAudio>;
// A music track, decoded while it plays; one plays at a time.
using MusicTrack = LoadedAudio<MusicAudio>;

}  // namespace engine
