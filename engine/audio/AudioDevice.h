#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/IUpdatable.h"

namespace engine {

// The engine's sound output: loads effects and music and plays them by play id, over the
// SDL mixer or the silent device, which behave alike. Every play gets a fresh id; a stale id
// (its play has ended, or it was stopped) is simply not found, so an old stop never silences
// a newer sound. Main thread only; call Update (or register it with the frame loop) once a
// frame so ended plays free their channels and the silent device keeps time.
class AudioDevice : public IUpdatable {
  public:
    // The mixer when sound output opens; otherwise the silent device, after one warning:
    // a machine without a sound card plays the game muted.
    static std::unique_ptr<AudioDevice> Open(const AudioSettings& settings = {});
    static std::unique_ptr<AudioDevice> OpenSilent(const AudioSettings& settings = {});

    explicit AudioDevice(std::unique_ptr<IAudioBackend> backend);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    std::string_view BackendName() const { return backend_->Name(); }
    bool IsSilent() const { return backend_->IsSilent(); }
    int ChannelCount() const { return static_cast<int>(voices_.size()); }

    // Empty, with the reason logged, when the file is missing or is not WAV or Ogg Vorbis.
    std::shared_ptr<const SoundClip> LoadSound(const std::filesystem::path& path);
    std::shared_ptr<const SoundClip> LoadSound(std::span<const std::byte> bytes, std::string name);
    std::shared_ptr<const MusicTrack> LoadMusic(const std::filesystem::path& path);
    std::shared_ptr<const MusicTrack> LoadMusic(std::vector<std::byte> bytes, std::string name);

    // The play's id, or kNoSound when nothing plays (no clip, nothing left after the start
    // offset, every channel taken by a higher priority). Throws std::invalid_argument for a
    // clip of another device, or a looping play with a start offset.
    SoundId Play(std::shared_ptr<const SoundClip> clip, const PlayParams& params = {});
    // Replaces the music that plays (its id ends at once).
    SoundId PlayMusic(std::shared_ptr<const MusicTrack> track, const MusicParams& params = {});

    // These answer false for an id that is not sounding. They work on effects and music alike.
    bool Stop(SoundId id, Duration fadeOut = Duration::zero());
    bool Pause(SoundId id);
    bool Resume(SoundId id);
    bool SetVolume(SoundId id, float volume);
    // Started and not yet ended; a paused play is playing.
    bool IsPlaying(SoundId id) const;
    bool IsPaused(SoundId id) const;

    void StopAll();
    // Effects sounding now (paused ones included), not counting the music.
    int ActiveEffectCount() const;
    // The music's play id while it sounds, else kNoSound.
    SoundId CurrentMusic() const;

    // Real time since the previous frame.
    void Update(Duration realElapsed);
    // Follows unscaled time: a paused game still hears its menus.
    void OnUpdate(const Time& time) override;

  private:
    struct Voice {
        SoundId id = kNoSound;
        int priority = 0;
        std::uint64_t startOrder = 0;
        bool paused = false;
        std::shared_ptr<const SoundClip> clip;
    };
    struct Music {
        SoundId id = kNoSound;
        bool paused = false;
        std::shared_ptr<const MusicTrack> track;
    };

    template <class Clip>
    std::shared_ptr<const Clip> Decoded(DecodeResult result, std::string name);
    SoundId NextId();
    std::optional<int> ChannelFor(int priority);
    std::optional<int> FindChannel(SoundId id) const;
    bool IsMusic(SoundId id) const;
    // Runs onMusic when `id` is the sounding music, onVoice(channel) when it is a sounding
    // effect; false when it is neither.
    template <class OnMusic, class OnVoice>
    bool WithPlay(SoundId id, OnMusic&& onMusic, OnVoice&& onVoice);
    void ForgetEnded();

    std::unique_ptr<IAudioBackend> backend_;
    std::uint64_t serial_;
    std::vector<Voice> voices_;
    Music music_;
    SoundId lastId_ = kNoSound;
    std::uint64_t startOrder_ = 0;
};

}  // namespace engine
