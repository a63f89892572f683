#pragma once

#include <optional>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// The silent device: headless runs, tests, and machines without a sound card. It decodes as
// strictly as the mixer and keeps every voice's place in time, so plays end, loop, pause and
// fade exactly as they would be heard; only the samples go nowhere.
class NullAudioBackend final : public IAudioBackend {
  public:
    explicit NullAudioBackend(int channelCount);

    std::string_view Name() const override { return "silent"; }
    bool IsSilent() const override { return true; }
    int ChannelCount() const override { return static_cast<int>(voices_.size()); }

    DecodeResult DecodeEffect(std::span<const std::byte> bytes) override;
    DecodeResult DecodeMusic(std::vector<std::byte> bytes) override;

    bool StartVoice(int channel, const BackendClip& clip, const VoiceStart& start) override;
    void StopVoice(int channel, Duration fadeOut) override;
    void PauseVoice(int channel) override { voices_.at(channel).paused = true; }
    void ResumeVoice(int channel) override { voices_.at(channel).paused = false; }
    // Loudness only scales samples, and there are none: nothing to keep.
    void SetVoiceVolume(int, float) override {}
    bool IsVoiceActive(int channel) const override { return voices_.at(channel).active; }

    bool StartMusic(const BackendClip& track, const MusicParams& params) override;
    void StopMusic(Duration fadeOut) override;
    void PauseMusic() override { music_.paused = true; }
    void ResumeMusic() override { music_.paused = false; }
    void SetMusicVolume(float) override {}
    bool IsMusicActive() const override { return music_.active; }

    void Advance(Duration elapsed) override;

  private:
    // One voice or the music: where it is in its clip and whether it still sounds.
    struct Playback {
        bool active = false;
        bool paused = false;
        bool loop = false;
        Duration length{};
        Duration position{};
        std::optional<Duration> fadeLeft;

        void Start(Duration clipLength, Duration startAt, bool looping);
        void Stop(Duration fadeOut);
        void Advance(Duration elapsed);
    };

    std::vector<Playback> voices_;
    Playback music_;
};

}  // namespace engine
