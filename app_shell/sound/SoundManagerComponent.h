#pragma once

#include "app_shell/sound/AudioData.h"
#include "app_shell/sound/AudioSourcePool.h"
#include "framework/base/ComponentRegistry.h"
#include "framework/events/EventBus.h"
#include "framework/sound/SoundManager.h"
#include "game_rules/ports/ISoundManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::scripts::FrameworkComponents {

class AccountComponent;

// Effects and music by sound kind for the current theme, from the Audio rows, through the
// framework's sound groups. Honours the player's two switches (kept by the account) and the
// remote per-kind switch "sound_switch", a JSON object from kind name to bool.
//
// Main thread only. Every service is borrowed and must outlive the component.
class SoundManagerComponent final : public GameLogic::ISoundManager {
  public:
    // The groups the Audio rows name.
    static constexpr std::string_view kMusicGroup = "Music";
    static constexpr std::string_view kSoundGroup = "Sound";
    static constexpr std::string_view kRemoteSwitchKey = "sound_switch";
    // What buttons play when they name no sound of their own.
    static constexpr std::string_view kDefaultClickSound = "Click.wav";

    // The current theme's id.
    using ThemeIdSource = std::function<std::int32_t()>;
    // The remote "sound_switch" text; none while remote configuration is not ready.
    using RemoteSwitchSource = std::function<std::optional<std::string>()>;

    struct Services {
        GameFramework::SoundManager& Sound;
        GameFramework::ResourceManager& Resource;
        engine::AudioDevice& Audio;
        GameFramework::EventBus& Event;
        AccountComponent& Account;
        const IAudioTable& AudioTable;
        ThemeIdSource CurrentThemeId;
        // Empty: read from the SDK's remote configuration.
        RemoteSwitchSource RemoteSwitch = {};
    };

    explicit SoundManagerComponent(Services services);
    SoundManagerComponent(const SoundManagerComponent&) = delete;
    SoundManagerComponent& operator=(const SoundManagerComponent&) = delete;

    // Makes the "Music" and "Sound" groups when the framework has none of those names.
    void Init();
    // Under GameEntry::kSoundManager, with Init as its start-up call.
    void Register(GameFramework::ComponentRegistry& registry);

    // The account's "IsMuteSound"; setting only stores it.
    bool SoundMute() const;
    void SetSoundMute(bool mute);
    // The account's "IsMuteMusic"; setting stores it and fires MusicSwitchEventArgs (IsOn = not
    // muted) with this component as sender, so the playing screen stops or restarts its music.
    bool MusicMute() const;
    void SetMusicMute(bool mute);

    // The framework's sound id, or 0 when nothing plays: None, effects muted, no row for the
    // current theme, or the kind switched off remotely. A duration above 0 plays only the
    // clip's last `duration` seconds; -1 plays the whole clip.
    std::int32_t PlaySound(Constant::SoundType soundType, float duration) override;
    void StopSound(std::int32_t serialId);
    void PauseSound(std::int32_t serialId);
    void ResumeSound(std::int32_t serialId);

    // Starts the looping music: the theme's BgMusic row for an id of 0 or less, else the row
    // with that id. 0 when music is muted or there is no row. The remote switch does not apply.
    std::int32_t PlayBgm(std::int32_t bgmId);
    // Stops the music PlayBgm started last, when it still counts as playing.
    void StopBgm();
    bool IsBgmPlaying() const { return bgmPlaying_; }

    // The first row of the kind in the current theme.
    std::optional<AudioData> GetAudioData(Constant::SoundType soundType) const;

    // A button click, through the kept click clip; sounds even when effects are muted.
    engine::SoundId PlayClickSound(std::string_view name = kDefaultClickSound);
    AudioSourcePool& ClickPool() { return clickPool_; }

    // Whether the remote switch lets the kind play.
    bool GetRemoteSwitch(Constant::SoundType soundType);

  private:
    std::optional<AudioData> FindRow(const std::function<bool(const AudioData&)>& match) const;
    std::optional<std::string> ReadRemoteSwitch() const;

    Services services_;
    AudioSourcePool clickPool_;
    // The text the switches were last read from, and what it gave: none when it did not read
    // (every kind on until the text changes).
    std::optional<std::string> switchText_;
    std::optional<std::map<Constant::SoundType, bool>> switches_;
    std::int32_t bgmSerialId_ = 0;
    bool bgmPlaying_ = false;
};

}  // namespace Velmora::scripts::FrameworkComponents
