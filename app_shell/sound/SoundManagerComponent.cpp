/*
 * Turns a sound kind or a music id into a row of the Audio table and plays that row through the
 * framework's sound groups. Effects pass the player's mute, the row lookup and the remote switch;
 * music passes only its own mute and the lookup. Clicks take a separate path through the click
 * pool and use none of these checks. The remote switch text is parsed when it changes, and its
 * result is kept for the sounds that follow.
 */
#include "app_shell/sound/SoundManagerComponent.h"

#include "ad_sdk/config/AdConfig.h"
#include "app_shell/account/AccountComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/utility/JsonUtils.h"
#include "engine/core/Log.h"
#include "game_rules/events/MusicSwitchEventArgs.h"

#include <algorithm>

namespace Velmora::scripts::FrameworkComponents {

namespace {

using Constant::SoundType;

// The switches of a "sound_switch" text; none when it does not read as an object of kind
// names to bools. An empty text switches nothing off.
std::optional<std::map<SoundType, bool>> ParseSwitches(const std::string& text) {
    // An empty map and no map both let every kind play, but only no map means that the text was
    // bad.
    std::map<SoundType, bool> switches;
    if (text.empty()) return switches;
    std::map<std::string, bool> byName;
    if (!ZQ::Json::JsonUtils::TryGetJsonValue(text, byName, {})) return std::nullopt;
    for (const auto& [name, on] : byName) {
        const auto kind = Constant::SoundTypeFromNameIgnoreCase(name);
        if (!kind) {
            engine::Log::Warning(
                "SoundManagerComponent - sound_switch names no sound kind '{0}'; every sound "
                "stays on.",
                name);
            // One unknown name discards the whole text, including the switches already read from
            // it.
            return std::nullopt;
        }
        // Names that differ only in case share a kind, and the last in byte order wins: with
        // "GOOD" true and "good" false, the kind ends up off.
        switches[*kind] = on;
    }
    return switches;
}

}  // namespace

// The click pool is built from services_, so services_ has to stay declared before clickPool_ in
// the class.
SoundManagerComponent::SoundManagerComponent(Services services)
    : services_(std::move(services)), clickPool_(services_.Resource, services_.Audio) {}

void SoundManagerComponent::Init() {
    // Music plays one track at a time; effects overlap (a clear, its combo and its praise).
    if (!services_.Sound.HasSoundGroup(kMusicGroup))
        services_.Sound.AddSoundGroup(std::string(kMusicGroup), {1, false, false, 1.0f});
    if (!services_.Sound.HasSoundGroup(kSoundGroup))
        services_.Sound.AddSoundGroup(std::string(kSoundGroup), {8, false, false, 1.0f});
}

void SoundManagerComponent::Register(GameFramework::ComponentRegistry& registry) {
    // The registry receives this object by reference and a call that captures it, so the component
    // must still exist when start-up runs Init.
    registry.Add(GameEntry::kSoundManager, *this, [this] { Init(); });
}

bool SoundManagerComponent::SoundMute() const {
    return services_.Account.IsMuteSound();
}

void SoundManagerComponent::SetSoundMute(bool mute) {
    services_.Account.SetIsMuteSound(mute);
}

bool SoundManagerComponent::MusicMute() const {
    return services_.Account.IsMuteMusic();
}

void SoundManagerComponent::SetMusicMute(bool mute) {
    // Stored before the event is fired, so a listener that answers by calling PlayBgm already
    // meets the new setting.
    services_.Account.SetIsMuteMusic(mute);
    services_.Event.Fire(this, Events::MusicSwitchEventArgs::Create(!mute, services_.Event.Pool()));
}

std::int32_t SoundManagerComponent::PlaySound(SoundType soundType, float duration) {
    if (soundType == SoundType::None || SoundMute()) return 0;
    // The row is looked up before the remote switch is read, so a kind without a row never causes
    // a parse.
    const std::optional<AudioData> row = GetAudioData(soundType);
    if (!row) return 0;
    if (!GetRemoteSwitch(soundType)) return 0;

    GameFramework::PlaySoundParams params;
    params.VolumeInSoundGroup = row->Volume;
    params.SpatialBlend = row->SpatialBlend;
    // A duration of 0 or less leaves the start time at its default.
    if (duration > 0.0f) {
        // Only the last `duration` seconds: a row with a bad (negative) length plays whole.
        const float length = std::max(row->Duration, 0.0f);
        // A 3 s clip with a duration of 1 starts at 2 s; with a duration of 5, the duration is cut
        // to 3 and the clip starts at 0.
        params.Time = length - std::min(length, duration);
    }
    return services_.Sound.PlaySound(row->AssetPath, row->SoundGroup, row->Priority, params);
}

void SoundManagerComponent::StopSound(std::int32_t serialId) {
    services_.Sound.StopSound(serialId);
}

void SoundManagerComponent::PauseSound(std::int32_t serialId) {
    services_.Sound.PauseSound(serialId);
}

void SoundManagerComponent::ResumeSound(std::int32_t serialId) {
    services_.Sound.ResumeSound(serialId);
}

std::int32_t SoundManagerComponent::PlayBgm(std::int32_t bgmId) {
    if (MusicMute()) return 0;
    // An id above 0 is matched by id alone, so its row may belong to another theme or another
    // kind.
    const std::optional<AudioData> row =
        bgmId <= 0 ? GetAudioData(SoundType::BgMusic)
                   : FindRow([bgmId](const AudioData& r) { return r.Id == bgmId; });
    if (!row) return 0;

    GameFramework::PlaySoundParams params;
    params.Loop = true;
    params.VolumeInSoundGroup = row->Volume;
    params.SpatialBlend = 0.0f;
    bgmSerialId_ =
        services_.Sound.PlaySound(row->AssetPath, row->SoundGroup, row->Priority, params);
    bgmPlaying_ = true;
    return bgmSerialId_;
}

void SoundManagerComponent::StopBgm() {
    // PlayBgm sets this flag and only this method clears it, so a second call does nothing.
    // Stopping the same id through StopSound leaves the flag as it is.
    if (!bgmPlaying_) return;
    services_.Sound.StopSound(bgmSerialId_);
    bgmPlaying_ = false;
}

std::optional<AudioData> SoundManagerComponent::GetAudioData(SoundType soundType) const {
    // Without a theme source the theme counts as 0. Kind and theme must both match; there is no
    // fallback to another theme's row.
    const std::int32_t themeId = services_.CurrentThemeId ? services_.CurrentThemeId() : 0;
    return FindRow([soundType, themeId](const AudioData& row) {
        return row.SoundType == soundType && row.ThemeId == themeId;
    });
}

std::optional<AudioData> SoundManagerComponent::FindRow(
    const std::function<bool(const AudioData&)>& match) const {
    // Table order decides between duplicates. The row is returned as a copy, so it stays valid if
    // the table's rows are replaced.
    for (const AudioData& row : services_.AudioTable.Rows())
        if (match(row)) return row;
    return std::nullopt;
}

engine::SoundId SoundManagerComponent::PlayClickSound(std::string_view name) {
    return clickPool_.PlaySound(name.empty() ? kDefaultClickSound : name);
}

std::optional<std::string> SoundManagerComponent::ReadRemoteSwitch() const {
    // A source that was supplied has the last word: when it returns none, the SDK is not asked
    // instead.
    if (services_.RemoteSwitch) return services_.RemoteSwitch();
    const ZQ::AdConfig* config = ZQ::AdConfig::Instance();
    if (config == nullptr || !config->ready()) return std::nullopt;
    return ZQ::AdConfig::StringValue(kRemoteSwitchKey, "");
}

bool SoundManagerComponent::GetRemoteSwitch(SoundType soundType) {
    const std::optional<std::string> text = ReadRemoteSwitch();
    // Without a text every kind plays, and the switches parsed earlier are kept for when the same
    // text comes back.
    if (!text) return true;
    // Read once per value: a bad text is reported once, not on every sound.
    if (switchText_ != text) {
        // switchText_ starts as none, so the first text differs from it and is parsed, even an
        // empty one.
        switchText_ = text;
        switches_ = ParseSwitches(*text);
    }
    if (!switches_) return true;
    const auto found = switches_->find(soundType);
    // Kinds the text leaves out stay on: with {"Good": false}, Good is silent and Great still
    // plays.
    return found == switches_->end() || found->second;
}

}  // namespace Velmora::scripts::FrameworkComponents
