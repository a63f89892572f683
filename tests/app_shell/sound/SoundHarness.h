/*
 * Builds a working SoundManagerComponent for tests on real sound, resource and event managers,
 * with only the output device replaced. A play call asks for its asset, the next Frame answers the
 * load from the queue, and the backend then notes the voice's start in a vector the tests read.
 * Tests steer it through the public theme id, remote text and rows, which the component reaches
 * through callbacks and references, so a change counts without building it again. Tests that want
 * to see a voice must therefore call Frame after playing, except for clicks, which start within
 * the call.
 */
#pragma once

#include "app_shell/sound/AudioData.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/WavEncoder.h"
#include "engine/core/MainThreadQueue.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "tests/app_shell/AccountHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace soundtest {

using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::FrameworkComponents::AudioData;
using Velmora::scripts::FrameworkComponents::AudioRows;
using Velmora::scripts::FrameworkComponents::SoundManagerComponent;

// The silent device, noting how every voice was started.
class StartRecordingBackend final : public engine::IAudioBackend {
  public:
    // Keeps a reference to the caller's vector, which must outlive the backend.
    explicit StartRecordingBackend(std::vector<engine::VoiceStart>& starts)
        : starts_(starts), inner_(16) {}
    std::string_view Name() const override { return inner_.Name(); }
    bool IsSilent() const override { return true; }
    int ChannelCount() const override { return inner_.ChannelCount(); }
    engine::DecodeResult DecodeEffect(std::span<const std::byte> bytes) override {
        return inner_.DecodeEffect(bytes);
    }
    engine::DecodeResult DecodeMusic(std::vector<std::byte> bytes) override {
        return inner_.DecodeMusic(std::move(bytes));
    }
    bool StartVoice(int channel, const engine::BackendClip& clip,
                    const engine::VoiceStart& start) override {
        // Noted before the inner backend answers, so the vector counts attempts to start a voice,
        // whether or not they succeed.
        starts_.push_back(start);
        return inner_.StartVoice(channel, clip, start);
    }
    void StopVoice(int channel, engine::Duration fadeOut) override {
        inner_.StopVoice(channel, fadeOut);
    }
    void PauseVoice(int channel) override { inner_.PauseVoice(channel); }
    void ResumeVoice(int channel) override { inner_.ResumeVoice(channel); }
    void SetVoiceVolume(int channel, float volume) override {
        inner_.SetVoiceVolume(channel, volume);
    }
    bool IsVoiceActive(int channel) const override { return inner_.IsVoiceActive(channel); }
    // Not recorded: the vector holds voices only. The background music of these tests still shows
    // up there, because it is played as a looping voice.
    bool StartMusic(const engine::BackendClip& track, const engine::MusicParams& p) override {
        return inner_.StartMusic(track, p);
    }
    void StopMusic(engine::Duration fadeOut) override { inner_.StopMusic(fadeOut); }
    void PauseMusic() override { inner_.PauseMusic(); }
    void ResumeMusic() override { inner_.ResumeMusic(); }
    void SetMusicVolume(float volume) override { inner_.SetMusicVolume(volume); }
    bool IsMusicActive() const override { return inner_.IsMusicActive(); }
    void Advance(engine::Duration elapsed) override { inner_.Advance(elapsed); }

  private:
    std::vector<engine::VoiceStart>& starts_;
    engine::NullAudioBackend inner_;
};

// Writes a mono square wave: 20 frames high and 20 low at 8000 frames a second give 200 Hz. Six
// seconds make 48000 frames, so a clip's length is known exactly.
inline void WriteTone(const std::filesystem::path& file, double seconds) {
    constexpr int kRate = 8000;
    engine::synth::Signal signal(kRate, 1, static_cast<std::size_t>(kRate * seconds));
    for (std::size_t f = 0; f < signal.FrameCount(); ++f)
        signal.At(f, 0) = (f % 40) < 20 ? 0.2f : -0.2f;
    const auto bytes = engine::synth::EncodeWav16(signal);
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps bytes that look like line ends unchanged. The temporary stream closes at
    // the end of the statement, so the file is complete when the function returns.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline AudioData Row(std::int32_t id, std::int32_t theme, SoundType type, std::string asset,
                     std::string group = "Sound", float duration = 6.0f) {
    AudioData row;
    row.Id = id;
    row.ThemeId = theme;
    row.SoundType = type;
    row.AssetPath = std::move(asset);
    row.SoundGroup = std::move(group);
    row.Volume = 0.5f;
    row.Priority = 3;
    row.SpatialBlend = 0.25f;
    row.Duration = duration;
    return row;
}

// The asset name's Sounds/long.wav part matches the file the constructor writes below the data
// folder.
inline const std::string kLong = "Assets/Velmora/Sounds/long.wav";  // six seconds
inline const std::string kMusic = "Assets/Velmora/Sounds/music.wav";

// The sound service over the real framework sound groups on the silent device, with sound
// files of its own, the player's switches in a real account, and a remote switch text the
// test sets (none: remote configuration not ready).
class SoundHarness {
  public:
    SoundHarness() {
        WriteTone(temp.Path() / "data" / "Sounds" / "long.wav", 6.0);
        WriteTone(temp.Path() / "data" / "Sounds" / "music.wav", 2.0);
        account.Account().SetIsMuteSound(false);
        account.Account().SetIsMuteMusic(false);
        // The gaps matter as much as the rows: Click exists in themes 1 and 2, PlaceBlock in theme
        // 1 only, and Combo nowhere. Each of the two themes has its own music, rows 5 and 6.
        rows.Set({Row(1, 1, SoundType::Click, kLong), Row(2, 2, SoundType::Click, kLong),
                  Row(3, 1, SoundType::PlaceBlock, kLong), Row(4, 1, SoundType::RollScore, kLong),
                  Row(5, 1, SoundType::BgMusic, kMusic, "Music", 2.0f),
                  Row(6, 2, SoundType::BgMusic, kLong, "Music"),
                  Row(7, 1, SoundType::GameWin, kLong)});
        component.Init();
    }

    // One frame: loads are answered, the bus delivers, the device keeps time.
    void Frame(std::chrono::milliseconds step = std::chrono::milliseconds(16)) {
        // Loads come first, so a sound whose asset is answered in this frame starts before the
        // device is moved on by the same step.
        queue.RunPending();
        account.bus.Update();
        audio.Update(step);
    }

    testsupport::ScopedTempDir temp{"sound-service"};
    // Declared before the device, whose backend writes into it: members are destroyed in reverse
    // order, so the vector goes last.
    std::vector<engine::VoiceStart> starts;
    engine::AudioDevice audio{std::make_unique<StartRecordingBackend>(starts)};
    engine::MainThreadQueue queue;
    GameFramework::ResourceManager resources{
        queue, {temp.Path() / "data", GAME_GENERATED_DATA_DIR, {}}, nullptr, &audio};
    appshelltest::AccountHarness account;
    GameFramework::SoundManager sounds{resources, audio, account.bus};
    AudioRows rows;
    std::int32_t themeId = 1;
    std::optional<std::string> remote = std::string();
    // Comes last because it is handed the members above. The two callbacks capture this and read
    // themeId and remote at the time of the call, which ties the component to this very harness
    // object.
    SoundManagerComponent component{{sounds, resources, audio, account.bus, account.Account(), rows,
                                     [this] { return themeId; }, [this] { return remote; }}};
};

}  // namespace soundtest
