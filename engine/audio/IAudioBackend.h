#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/IClock.h"

namespace engine {

struct DecodedAudio {
    std::shared_ptr<const BackendClip> data;
    Duration length{};
};

// A decoded clip, or why there is none.
struct DecodeResult {
    std::optional<DecodedAudio> audio;
    std::string error;
};

// How a voice starts on a channel; the device has checked and clamped every value.
struct VoiceStart {
    float volume = 1.0f;
    bool loop = false;
    Duration startAt{};
};

// What makes sound, or pretends to: the SDL mixer or the silent device. Channels are the
// device's own numbering, 0 to ChannelCount() - 1; the device decides which voice sounds on
// which channel and when a channel is free again, so a backend only answers for a channel.
// Clips passed in were decoded by this backend. Main thread only.
class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // True when nothing reaches a speaker, whatever is played.
    virtual bool IsSilent() const = 0;
    virtual int ChannelCount() const = 0;

    virtual DecodeResult DecodeEffect(std::span<const std::byte> bytes) = 0;
    virtual DecodeResult DecodeMusic(std::vector<std::byte> bytes) = 0;

    // False when the voice could not start; the channel is free then.
    virtual bool StartVoice(int channel, const BackendClip& clip, const VoiceStart& start) = 0;
    // Ends the voice, at once or after fading out for `fadeOut`.
    virtual void StopVoice(int channel, Duration fadeOut) = 0;
    virtual void PauseVoice(int channel) = 0;
    virtual void ResumeVoice(int channel) = 0;
    virtual void SetVoiceVolume(int channel, float volume) = 0;
    // True from a successful start until the voice ends (a paused voice has not ended).
    virtual bool IsVoiceActive(int channel) const = 0;

    // Replaces whatever music plays.
    virtual bool StartMusic(const BackendClip& track, const MusicParams& params) = 0;
    virtual void StopMusic(Duration fadeOut) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicActive() const = 0;

    // Real time passed since the previous call. The mixer plays on its own clock and ignores
    // it; the silent device moves its voices on by it.
    virtual void Advance(Duration elapsed) = 0;
};

}  // namespace engine
