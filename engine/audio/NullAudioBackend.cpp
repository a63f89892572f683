/*
 * Imitates a sound device by keeping time alone. Decoding measures a clip's length, starting a
 * play copies that length into a playback record, and Advance moves the records on. Without those
 * calls no clip reaches its end and no fade finishes.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioFormatProbe.h"

namespace engine {

namespace {

struct SilentClip final : BackendClip {
    explicit SilentClip(Duration clipLength) : length(clipLength) {}
    Duration length;
};

DecodeResult Decode(std::span<const std::byte> bytes) {
    DecodeResult result;
    if (auto probed = ProbeAudio(bytes, result.error))
        result.audio = DecodedAudio{std::make_shared<SilentClip>(probed->length), probed->length};
    return result;
}

// A clip of another backend makes this cast throw std::bad_cast.
Duration LengthOf(const BackendClip& clip) {
    return dynamic_cast<const SilentClip&>(clip).length;
}

}  // namespace

NullAudioBackend::NullAudioBackend(int channelCount)
    : voices_(static_cast<std::size_t>(channelCount)) {}

DecodeResult NullAudioBackend::DecodeEffect(std::span<const std::byte> bytes) {
    return Decode(bytes);
}

DecodeResult NullAudioBackend::DecodeMusic(std::vector<std::byte> bytes) {
    return Decode(bytes);
}

bool NullAudioBackend::StartVoice(int channel, const BackendClip& clip, const VoiceStart& start) {
    voices_.at(channel).Start(LengthOf(clip), start.startAt, start.loop);
    return true;
}

void NullAudioBackend::StopVoice(int channel, Duration fadeOut) {
    voices_.at(channel).Stop(fadeOut);
}

bool NullAudioBackend::StartMusic(const BackendClip& track, const MusicParams& params) {
    music_.Start(LengthOf(track), Duration::zero(), params.loop);
    return true;
}

void NullAudioBackend::StopMusic(Duration fadeOut) {
    music_.Stop(fadeOut);
}

void NullAudioBackend::Advance(Duration elapsed) {
    for (auto& voice : voices_)
        voice.Advance(elapsed);
    music_.Advance(elapsed);
}

// The reset clears a pause or fade left by the previous play. A clip no longer than its offset
// never becomes active, so an active one has a length above zero, which the modulo in Advance
// relies on.
void NullAudioBackend::Playback::Start(Duration clipLength, Duration startAt, bool looping) {
    *this = Playback{};
    active = clipLength > startAt;
    loop = looping;
    length = clipLength;
    position = startAt;
}

// A second fade can only shorten the first: with 200 ms left, a stop over 500 ms still ends in 200
// ms.
void NullAudioBackend::Playback::Stop(Duration fadeOut) {
    if (!active) return;
    if (fadeOut > Duration::zero() && !paused)
        fadeLeft = fadeLeft ? std::min(*fadeLeft, fadeOut) : fadeOut;
    else
        active = false;
}

void NullAudioBackend::Playback::Advance(Duration elapsed) {
    if (!active || paused) return;
    if (fadeLeft) {
        if (elapsed >= *fadeLeft) {
            active = false;
            return;
        }
        *fadeLeft -= elapsed;
    }
    position += elapsed;
    // A loop keeps the overshoot, even over several laps: at 2.5 s of a 3 s clip, a step of 1 s
    // lands at 0.5 s.
    if (position < length) return;
    if (loop)
        position %= length;
    else
        active = false;
}

}  // namespace engine
