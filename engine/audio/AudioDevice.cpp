/*
 * Plays decoded clips on the numbered channels of a backend, plus one music slot, and hands out
 * ids through which callers control a play. voices_ mirrors the channels by index and music_
 * mirrors the backend's music; a slot whose id is kNoSound is free. The backend knows when a play
 * has ended, so looking up an id checks both the slot and the backend's active state. Update
 * advances the backend and then clears the slots of ended plays.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/DurationConversion.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"

namespace engine {

namespace {

// Tells devices apart, so a clip is never handed to a backend that did not decode it.
std::atomic<std::uint64_t> g_deviceSerial{0};

// NaN needs its own case: it compares false with both bounds, so std::clamp would hand it back.
// 1.7 becomes 1 and -0.2 becomes 0.
float CleanVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

// An empty optional means the file could not be read; empty contents become an empty vector and go
// on to the decoder.
std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& path) {
    auto text = ReadWholeFile(path);
    if (!text) {
        Log::Error("Audio - cannot read {0}", path.string());
        return std::nullopt;
    }
    const auto* first = reinterpret_cast<const std::byte*>(text->data());
    return std::vector<std::byte>(first, first + text->size());
}

}  // namespace

// Gives the offset at which only the last part of a clip is left to sound. A 10 s clip with 3 s
// remaining starts at 7 s; 12 s remaining is cut to 10 s and starts at 0. With nothing remaining
// the offset equals the length, which Play answers with kNoSound. The length is raised to zero
// first, since std::clamp needs an upper bound not below the lower one.
Duration StartOffsetForTail(Duration length, Duration remaining) {
    length = std::max(length, Duration::zero());
    remaining = std::clamp(remaining, Duration::zero(), length);
    return length - remaining;
}

std::unique_ptr<AudioDevice> AudioDevice::Open(const AudioSettings& settings) {
    std::string error;
    if (auto mixer = OpenMixerBackend(settings, error))
        return std::make_unique<AudioDevice>(std::move(mixer));
    Log::Warning("Audio - no sound output ({0}); the game plays muted", error);
    return OpenSilent(settings);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent(const AudioSettings& settings) {
    return std::make_unique<AudioDevice>(std::make_unique<NullAudioBackend>(settings.maxChannels));
}

// A negative channel count is taken as zero, because the cast to size_t would turn -1 into a huge
// size.
AudioDevice::AudioDevice(std::unique_ptr<IAudioBackend> backend)
    : backend_(std::move(backend)),
      serial_(++g_deviceSerial),
      voices_(static_cast<std::size_t>(std::max(backend_->ChannelCount(), 0))) {}

// The body runs before any member is destroyed, so the backend is still there to be stopped.
AudioDevice::~AudioDevice() {
    StopAll();
}

// Stamps the clip with this device's serial, which Play and PlayMusic compare with their own. A
// failed decode gives null, which both answer with kNoSound, so a caller may pass on the result of
// a load unchecked.
template <class Clip>
std::shared_ptr<const Clip> AudioDevice::Decoded(DecodeResult result, std::string name) {
    if (!result.audio) {
        Log::Error("Audio - cannot decode {0}: {1}", name, result.error);
        return nullptr;
    }
    return std::make_shared<const Clip>(std::move(name), result.audio->length,
                                        std::move(result.audio->data), serial_);
}

std::shared_ptr<const SoundClip> AudioDevice::LoadSound(const std::filesystem::path& path) {
    auto bytes = ReadBytes(path);
    return bytes ? LoadSound(*bytes, path.string()) : nullptr;
}

std::shared_ptr<const SoundClip> AudioDevice::LoadSound(std::span<const std::byte> bytes,
                                                        std::string name) {
    return Decoded<SoundClip>(backend_->DecodeEffect(bytes), std::move(name));
}

std::shared_ptr<const MusicTrack> AudioDevice::LoadMusic(const std::filesystem::path& path) {
    auto bytes = ReadBytes(path);
    return bytes ? LoadMusic(std::move(*bytes), path.string()) : nullptr;
}

// The bytes are moved into the backend because a track is decoded while it plays, so its source
// must outlive this call; an effect is decoded whole, so a span is enough.
std::shared_ptr<const MusicTrack> AudioDevice::LoadMusic(std::vector<std::byte> bytes,
                                                         std::string name) {
    return Decoded<MusicTrack>(backend_->DecodeMusic(std::move(bytes)), std::move(name));
}

SoundId AudioDevice::NextId() {
    // After INT32_MAX comes 1, which avoids signed overflow.
    lastId_ = lastId_ == INT32_MAX ? 1 : lastId_ + 1;
    return lastId_;
}

SoundId AudioDevice::Play(std::shared_ptr<const SoundClip> clip, const PlayParams& params) {
    if (!clip) return kNoSound;
    if (clip->DeviceSerial() != serial_)
        throw std::invalid_argument("AudioDevice - the clip was loaded by another device");
    const Duration startAt = std::max(params.startAt, Duration::zero());
    if (params.loop && startAt > Duration::zero())
        throw std::invalid_argument("AudioDevice - a looping play cannot start at an offset");
    // Checked before ChannelFor, which may stop another sound to make room for one that has
    // nothing left to play.
    if (startAt >= clip->Length()) return kNoSound;
    const auto channel = ChannelFor(params.priority);
    if (!channel) return kNoSound;
    const VoiceStart start{CleanVolume(params.volume), params.loop, startAt};
    if (!backend_->StartVoice(*channel, clip->Data(), start)) {
        Log::Warning("Audio - {0} did not start", clip->Name());
        return kNoSound;
    }
    // The slot shares ownership of the clip, keeping its data alive while the backend plays it.
    // The growing startOrder lets ChannelFor tell which of two equal priorities is older.
    voices_[*channel] = Voice{NextId(), params.priority, ++startOrder_, false, std::move(clip)};
    return voices_[*channel].id;
}

// Returns the first free channel, or else takes over the one with the lowest priority, the oldest
// among equals, and never one above the given priority. Say three busy channels have priorities 5,
// 2, 2 and start orders 1, 3, 2. A request of priority 2 passes over channel 0, picks channel 1,
// then prefers channel 2 because it started earlier. A request of priority 1 gets no channel.
std::optional<int> AudioDevice::ChannelFor(int priority) {
    // A sound that ended since the last Update still fills its slot; clearing it first spares a
    // live sound from being displaced.
    ForgetEnded();
    std::optional<int> victim;
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        const Voice& voice = voices_[channel];
        if (voice.id == kNoSound) return channel;
        if (voice.priority > priority) continue;
        if (!victim) {
            victim = channel;
            continue;
        }
        const Voice& best = voices_[*victim];
        if (voice.priority < best.priority ||
            (voice.priority == best.priority && voice.startOrder < best.startOrder))
            victim = channel;
    }
    if (victim) {
        backend_->StopVoice(*victim, Duration::zero());
        voices_[*victim] = Voice{};
    }
    return victim;
}

SoundId AudioDevice::PlayMusic(std::shared_ptr<const MusicTrack> track, const MusicParams& params) {
    if (!track) return kNoSound;
    if (track->DeviceSerial() != serial_)
        throw std::invalid_argument("AudioDevice - the track was loaded by another device");
    MusicParams clean = params;
    clean.volume = CleanVolume(params.volume);
    clean.fadeIn = std::max(params.fadeIn, Duration::zero());
    music_ = Music{};
    if (!backend_->StartMusic(track->Data(), clean)) {
        Log::Warning("Audio - music {0} did not start", track->Name());
        return kNoSound;
    }
    music_ = Music{NextId(), false, std::move(track)};
    return music_.id;
}

// An id resolves only while its slot holds it and the backend reports the channel active, so a
// finished play is not found even before ForgetEnded has cleared it.
std::optional<int> AudioDevice::FindChannel(SoundId id) const {
    if (id == kNoSound) return std::nullopt;
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        if (voices_[channel].id == id && backend_->IsVoiceActive(channel)) return channel;
    }
    return std::nullopt;
}

bool AudioDevice::IsMusic(SoundId id) const {
    return id != kNoSound && music_.id == id && backend_->IsMusicActive();
}

// Runs at most one of the two callbacks, and neither when the play is over, which returns false.
// Music and effects draw ids from the same counter, so callers need not say which kind they mean.
template <class OnMusic, class OnVoice>
bool AudioDevice::WithPlay(SoundId id, OnMusic&& onMusic, OnVoice&& onVoice) {
    if (IsMusic(id)) {
        onMusic();
        return true;
    }
    const auto channel = FindChannel(id);
    if (!channel) return false;
    onVoice(*channel);
    return true;
}

bool AudioDevice::Pause(SoundId id) {
    return WithPlay(
        id,
        [&] {
            backend_->PauseMusic();
            // Recorded here because IsPaused and Stop read this flag instead of asking the
            // backend.
            music_.paused = true;
        },
        [&](int channel) {
            backend_->PauseVoice(channel);
            voices_[channel].paused = true;
        });
}

bool AudioDevice::Resume(SoundId id) {
    return WithPlay(
        id,
        [&] {
            backend_->ResumeMusic();
            music_.paused = false;
        },
        [&](int channel) {
            backend_->ResumeVoice(channel);
            voices_[channel].paused = false;
        });
}

bool AudioDevice::SetVolume(SoundId id, float volume) {
    volume = CleanVolume(volume);
    return WithPlay(
        id, [&] { backend_->SetMusicVolume(volume); },
        [&](int channel) { backend_->SetVoiceVolume(channel, volume); });
}

bool AudioDevice::Stop(SoundId id, Duration fadeOut) {
    fadeOut = std::max(fadeOut, Duration::zero());
    // A fading play sounds on until its fade ends; a paused one cannot fade and ends now.
    return WithPlay(
        id,
        [&] {
            backend_->StopMusic(fadeOut);
            // During a fade the slot stays filled, so the id still resolves and the clip stays
            // alive until ForgetEnded finds the backend inactive.
            if (fadeOut == Duration::zero() || music_.paused) music_ = Music{};
        },
        [&](int channel) {
            backend_->StopVoice(channel, fadeOut);
            if (fadeOut == Duration::zero() || voices_[channel].paused) voices_[channel] = Voice{};
        });
}

bool AudioDevice::IsPlaying(SoundId id) const {
    return IsMusic(id) || FindChannel(id).has_value();
}

bool AudioDevice::IsPaused(SoundId id) const {
    if (IsMusic(id)) return music_.paused;
    const auto channel = FindChannel(id);
    return channel && voices_[*channel].paused;
}

void AudioDevice::StopAll() {
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        // The backend stops before the slot is cleared, so the clip is still referenced while its
        // channel is in use.
        if (voices_[channel].id != kNoSound) backend_->StopVoice(channel, Duration::zero());
        voices_[channel] = Voice{};
    }
    if (music_.id != kNoSound) backend_->StopMusic(Duration::zero());
    music_ = Music{};
}

int AudioDevice::ActiveEffectCount() const {
    int count = 0;
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        // Asks the backend too, so sounds that ended since the last Update are not counted.
        if (voices_[channel].id != kNoSound && backend_->IsVoiceActive(channel)) ++count;
    }
    return count;
}

SoundId AudioDevice::CurrentMusic() const {
    // The id is compared with itself here, so what decides is whether a track is recorded and
    // still active.
    return IsMusic(music_.id) ? music_.id : kNoSound;
}

// Overwriting a slot also drops its share of the clip, which frees the clip when nobody else holds
// it.
void AudioDevice::ForgetEnded() {
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        if (voices_[channel].id != kNoSound && !backend_->IsVoiceActive(channel))
            voices_[channel] = Voice{};
    }
    if (music_.id != kNoSound && !backend_->IsMusicActive()) music_ = Music{};
}

void AudioDevice::Update(Duration realElapsed) {
    // Advancing comes first, so a play that ends in this step is forgotten in the same call.
    // Negative elapsed time counts as zero.
    backend_->Advance(std::max(realElapsed, Duration::zero()));
    ForgetEnded();
}

void AudioDevice::OnUpdate(const Time& time) {
    // Unscaled time keeps the backend's pace independent of the game's time scale.
    Update(FromSeconds(time.UnscaledDeltaTime()));
}

}  // namespace engine
