/*
 * Checks AudioDevice in three groups: a contract run on both the silent and the mixer backend,
 * exact timings on the silent device, and cases for the mixer alone. The usual path is to open a
 * device, load a clip or track through it, play that and follow it by the id returned. Silent time
 * passes through Update, while the mixer plays in real time. One mixer can be open at a time and a
 * loaded clip holds it open, so a clip that outlived its test would turn the next mixer into a
 * silent device.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <set>
#include <stdexcept>

#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/WavEncoder.h"
#include "engine/core/Log.h"
#include "support/ManualFrameLoop.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

using namespace std::chrono_literals;
using engine::AudioDevice;
using engine::kNoSound;
using engine::PlayParams;
using engine::SoundId;

namespace {

constexpr char kOggTone[] = GAME_TESTS_DIR "/engine/data/tone_400ms.ogg";

// A WAV file of a quiet sine, `ms` long.
std::vector<std::byte> WavTone(int ms) {
    // With one channel, 30 ms gives 44100 * 30 / 1000 = 1323 frames. The product is an int, which
    // holds for lengths up to 48695 ms.
    engine::synth::Signal signal(44100, 1, static_cast<std::size_t>(44100 * ms / 1000));
    // The value is 0.25 for 50 frames and -0.25 for the next 50, so the wave repeats at 441 Hz.
    for (std::size_t f = 0; f < signal.FrameCount(); ++f)
        signal.At(f, 0) = 0.25f * static_cast<float>((f % 100) < 50 ? 1 : -1);
    return engine::synth::EncodeWav16(signal);
}

struct BackendCase {
    const char* name;
    std::function<std::unique_ptr<AudioDevice>(const engine::AudioSettings&)> open;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BackendCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const BackendCase& c, std::ostream* os) {
    *os << c.name;
}

// What both backends must do alike. The mixer runs on SDL's dummy driver, where time is real,
// so these cases never wait for a sound to end.
class AudioDeviceContract : public ::testing::TestWithParam<BackendCase> {
  protected:
    // The name check catches a mixer that could not open: the silent device comes back instead,
    // and the contract would run on that twice. It is an EXPECT because ASSERT does not compile in
    // a function that returns a value.
    std::unique_ptr<AudioDevice> Open(int channels = 4) {
        engine::AudioSettings settings;
        settings.maxChannels = channels;
        auto device = GetParam().open(settings);
        EXPECT_EQ(device->BackendName(), GetParam().name);
        return device;
    }
};

TEST_P(AudioDeviceContract, EveryPlayGetsAFreshIdAndStopEndsOnlyThatPlay) {
    auto device = Open();
    auto clip = device->LoadSound(WavTone(2000), "tone");
    ASSERT_TRUE(clip);
    const SoundId first = device->Play(clip);
    const SoundId second = device->Play(clip);
    EXPECT_NE(first, kNoSound);
    EXPECT_GT(second, first);
    EXPECT_TRUE(device->Stop(first));
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_FALSE(device->Stop(first)) << "a stopped id is gone";
    const SoundId third = device->Play(clip);
    EXPECT_NE(third, first) << "ids are never reused, so a stale stop cannot hit a new sound";
    EXPECT_FALSE(device->Stop(first));
    EXPECT_TRUE(device->IsPlaying(third));
    EXPECT_EQ(device->ActiveEffectCount(), 2);
}

// Traced with two channels: low (0) and high (5) fill them, newer (0) takes the channel of low,
// since an equal priority gives way too, and high2 (5) takes that of newer. Both channels then
// hold priority 5, so a play at 1 gets kNoSound.
TEST_P(AudioDeviceContract, AFullDeviceGivesTheOldestLowestPriorityChannelOrNothing) {
    auto device = Open(2);
    auto clip = device->LoadSound(WavTone(2000), "tone");
    const SoundId low = device->Play(clip, {.priority = 0});
    const SoundId high = device->Play(clip, {.priority = 5});
    const SoundId newer = device->Play(clip, {.priority = 0});
    EXPECT_FALSE(device->IsPlaying(low)) << "the oldest of the lowest priority gave way";
    EXPECT_TRUE(device->IsPlaying(high));
    EXPECT_TRUE(device->IsPlaying(newer));

    const SoundId high2 = device->Play(clip, {.priority = 5});
    EXPECT_FALSE(device->IsPlaying(newer));
    EXPECT_EQ(device->Play(clip, {.priority = 1}), kNoSound)
        << "nothing of a priority at or below 1 is left to give way";
    EXPECT_TRUE(device->IsPlaying(high));
    EXPECT_TRUE(device->IsPlaying(high2));
    EXPECT_EQ(device->ActiveEffectCount(), 2);
}

TEST_P(AudioDeviceContract, PauseKeepsThePlayAndResumeContinuesIt) {
    auto device = Open();
    auto clip = device->LoadSound(WavTone(2000), "tone");
    const SoundId id = device->Play(clip);
    ASSERT_TRUE(device->Pause(id));
    EXPECT_TRUE(device->IsPaused(id));
    // A paused play still counts as playing, so IsPlaying alone does not tell whether time moves
    // on for it.
    EXPECT_TRUE(device->IsPlaying(id));
    ASSERT_TRUE(device->Resume(id));
    EXPECT_FALSE(device->IsPaused(id));
    EXPECT_TRUE(device->SetVolume(id, 0.3f));
    EXPECT_TRUE(device->Stop(id));
    EXPECT_FALSE(device->Pause(id));
    EXPECT_FALSE(device->Resume(id));
    EXPECT_FALSE(device->SetVolume(id, 1.0f));
    EXPECT_FALSE(device->Pause(kNoSound));
}

TEST_P(AudioDeviceContract, AStartOffsetAtOrPastTheEndPlaysNothing) {
    auto device = Open();
    auto clip = device->LoadSound(WavTone(500), "tone");
    EXPECT_EQ(clip->Length(), 500ms);
    // The offset must be below the length: 499 of 500 ms leaves 1 ms to play, 500 leaves nothing
    // and gives no id.
    EXPECT_NE(device->Play(clip, {.startAt = 499ms}), kNoSound);
    EXPECT_EQ(device->Play(clip, {.startAt = 500ms}), kNoSound);
    EXPECT_EQ(device->Play(clip, {.startAt = 10s}), kNoSound);
    EXPECT_NE(device->Play(clip, {.startAt = -1s}), kNoSound) << "a negative offset is the start";
    EXPECT_EQ(device->Play(nullptr), kNoSound);
}

TEST_P(AudioDeviceContract, CallerMistakesThrow) {
    auto device = Open();
    // In the silent case both devices are of the same kind, so the refusals below have to go by
    // the device that loaded the clip, not by its backend.
    auto other = engine::AudioDevice::OpenSilent();
    auto clip = device->LoadSound(WavTone(500), "tone");
    auto foreign = other->LoadSound(WavTone(500), "tone");
    EXPECT_THROW(device->Play(foreign), std::invalid_argument);
    EXPECT_THROW(device->Play(clip, {.loop = true, .startAt = 100ms}), std::invalid_argument);
    auto track = other->LoadMusic(WavTone(500), "track");
    EXPECT_THROW(device->PlayMusic(track), std::invalid_argument);
}

TEST_P(AudioDeviceContract, NewMusicReplacesTheOldAndSharesTheIdSeries) {
    auto device = Open();
    auto track = device->LoadMusic(WavTone(3000), "music");
    auto clip = device->LoadSound(WavTone(2000), "tone");
    ASSERT_TRUE(track);
    const SoundId effect = device->Play(clip);
    const SoundId first = device->PlayMusic(track);
    EXPECT_GT(first, effect);
    EXPECT_EQ(device->CurrentMusic(), first);
    // The old music ends as soon as this call returns, even though the new one is still fading in.
    const SoundId second = device->PlayMusic(track, {.volume = 0.5f, .fadeIn = 200ms});
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_FALSE(device->Stop(first)) << "an old music id does not stop the new music";
    EXPECT_TRUE(device->IsPlaying(second));
    EXPECT_TRUE(device->Pause(second));
    EXPECT_TRUE(device->IsPaused(second));
    EXPECT_TRUE(device->Resume(second));
    EXPECT_TRUE(device->IsPlaying(effect)) << "music does not take an effect's channel";
    EXPECT_TRUE(device->Stop(second));
    EXPECT_EQ(device->CurrentMusic(), kNoSound);
}

TEST_P(AudioDeviceContract, LoadsWavAndOggWithTheirLengthsAndRefusesAnythingElse) {
    auto device = Open();
    testsupport::ScopedTempDir dir("audio");
    auto ogg = device->LoadSound(kOggTone);
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(std::chrono::duration<double>(ogg->Length()).count(), 0.4, 0.001);
    auto oggMusic = device->LoadMusic(kOggTone);
    ASSERT_TRUE(oggMusic);
    EXPECT_NEAR(std::chrono::duration<double>(oggMusic->Length()).count(), 0.4, 0.001);

    engine::ScopedLogCapture log;
    // The text starts with the four letters of a WAV header, so a look at those alone would not
    // refuse it.
    const std::string junk = "RIFF but not really a wave file at all";
    const auto* bytes = reinterpret_cast<const std::byte*>(junk.data());
    EXPECT_FALSE(device->LoadSound(std::span(bytes, junk.size()), "junk"));
    EXPECT_FALSE(device->LoadMusic(std::vector<std::byte>(bytes, bytes + junk.size()), "junk"));
    EXPECT_FALSE(device->LoadSound(dir.Path() / "missing.wav"));
    EXPECT_FALSE(device->LoadSound(std::span<const std::byte>(), "empty"));
    EXPECT_TRUE(log.Contains("cannot decode junk"));
    EXPECT_TRUE(log.Contains("missing.wav"));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, AudioDeviceContract,
    ::testing::Values(BackendCase{"silent",
                                  [](const auto& s) { return AudioDevice::OpenSilent(s); }},
                      BackendCase{"mixer", [](const auto& s) { return AudioDevice::Open(s); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The silent device keeps time by what it is told, so every ending is exact.
class SilentAudio : public ::testing::Test {
  protected:
    // Has to be declared before clip, whose initializer loads through it; members are initialized
    // in the order of declaration.
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenSilent({.maxChannels = 2});
    std::shared_ptr<const engine::SoundClip> clip = device->LoadSound(WavTone(1000), "tone");
};

// The end falls where the updates add up to the length: 999 of 1000 ms still plays, 1000 does not.
TEST_F(SilentAudio, APlayEndsAfterItsLengthAndFreesItsChannel) {
    const SoundId id = device->Play(clip);
    device->Update(999ms);
    EXPECT_TRUE(device->IsPlaying(id));
    device->Update(1ms);
    EXPECT_FALSE(device->IsPlaying(id));
    EXPECT_EQ(device->ActiveEffectCount(), 0);
}

TEST_F(SilentAudio, AStartOffsetLeavesOnlyTheTailToPlay) {
    const auto offset = engine::StartOffsetForTail(clip->Length(), 300ms);
    EXPECT_EQ(offset, 700ms);
    const SoundId id = device->Play(clip, {.startAt = offset});
    device->Update(299ms);
    EXPECT_TRUE(device->IsPlaying(id));
    device->Update(1ms);
    EXPECT_FALSE(device->IsPlaying(id));
}

TEST(StartOffsetForTail, PlaysTheLastSecondsOrAllOfAShorterClip) {
    struct Case {
        std::chrono::milliseconds length, remaining, offset;
    };
    // The last two cases are the clamps. A negative tail counts as zero and gives the whole length
    // as offset, with which Play returns kNoSound, so no tail means no sound. A negative length
    // gives 0.
    for (const Case& c : {Case{5000ms, 2000ms, 3000ms}, Case{1000ms, 2000ms, 0ms},
                          Case{1000ms, -5ms, 1000ms}, Case{-10ms, 2000ms, 0ms}}) {
        EXPECT_EQ(engine::StartOffsetForTail(c.length, c.remaining), c.offset)
            << c.length.count() << " " << c.remaining.count();
    }
}

TEST_F(SilentAudio, ALoopingPlayGoesOnUntilStoppedAndAPausedOneStandsStill) {
    const SoundId loop = device->Play(clip, {.loop = true});
    const SoundId once = device->Play(clip);
    device->Pause(once);
    // These 5000 ms are five lengths of the clip, which the loop outlasts. The paused play stays
    // at 0 ms and so needs its full 1000 ms after Resume.
    for (int i = 0; i < 50; ++i)
        device->Update(100ms);
    EXPECT_TRUE(device->IsPlaying(loop));
    EXPECT_TRUE(device->IsPaused(once));
    device->Resume(once);
    device->Update(999ms);
    EXPECT_TRUE(device->IsPlaying(once)) << "a paused play lost no time";
    device->Update(1ms);
    EXPECT_FALSE(device->IsPlaying(once));
    EXPECT_TRUE(device->Stop(loop));
    EXPECT_FALSE(device->IsPlaying(loop));
}

TEST_F(SilentAudio, AFadingStopSoundsUntilTheFadeEnds) {
    const SoundId id = device->Play(clip);
    // Stop returns true as the fade begins, not when the sound is gone; until the fade ends the id
    // stays valid.
    ASSERT_TRUE(device->Stop(id, 200ms));
    device->Update(199ms);
    EXPECT_TRUE(device->IsPlaying(id));
    device->Update(1ms);
    EXPECT_FALSE(device->IsPlaying(id));

    // Whichever comes first ends the play: at 900 ms the clip has 100 ms left, which cuts the 500
    // ms fade short.
    const SoundId shortFade = device->Play(clip);
    device->Update(900ms);
    device->Stop(shortFade, 500ms);
    device->Update(100ms);
    EXPECT_FALSE(device->IsPlaying(shortFade)) << "the clip ended before its fade did";
}

TEST_F(SilentAudio, MusicLoopsOrEndsAndFadesOut) {
    auto track = device->LoadMusic(WavTone(1000), "music");
    const SoundId once = device->PlayMusic(track, {.loop = false});
    device->Update(1000ms);
    EXPECT_FALSE(device->IsPlaying(once));
    EXPECT_EQ(device->CurrentMusic(), kNoSound);

    // Music loops unless told otherwise, so it still plays after 5500 ms. The 1500 ms fade then
    // runs its full time although the track is shorter, because a looping play has no end to cut
    // it off.
    const SoundId looped = device->PlayMusic(track);
    device->Update(5500ms);
    EXPECT_TRUE(device->IsPlaying(looped));
    device->Stop(looped, 1500ms);
    device->Update(1499ms);
    EXPECT_EQ(device->CurrentMusic(), looped);
    device->Update(1ms);
    EXPECT_EQ(device->CurrentMusic(), kNoSound);
}

TEST_F(SilentAudio, TheFrameLoopMovesItOnInRealTimeWhileTheGameIsPaused) {
    test_support::ManualFrameLoop frames;
    // Connects the device to the loop's frames. As a local declared after the loop it is destroyed
    // before the loop, and before the device, which is a fixture member.
    auto registration = frames.loop.Register(*device);
    frames.loop.SetTimeScale(0.0);
    const SoundId id = device->Play(clip);
    frames.Steps(9, 100ms);
    EXPECT_TRUE(device->IsPlaying(id));
    frames.Step(100ms);
    EXPECT_FALSE(device->IsPlaying(id));
}

TEST(MixerAudio, NoSoundOutputFallsBackToTheSilentDeviceWithOneWarning) {
    // Has to be set before the device opens, since SDL reads its choice of audio driver from this
    // variable then.
    test_support::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    engine::ScopedLogCapture log;
    auto device = AudioDevice::Open();
    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(device->BackendName(), "silent");
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.Contains("plays muted"));
    auto clip = device->LoadSound(WavTone(100), "tone");
    EXPECT_NE(device->Play(clip), kNoSound) << "muted, the game goes on as before";
}

TEST(MixerAudio, AnEndedPlayFreesItsChannel) {
    auto device = AudioDevice::Open({.maxChannels = 1});
    ASSERT_FALSE(device->IsSilent());
    auto clip = device->LoadSound(WavTone(30), "blip");
    const SoundId id = device->Play(clip);
    ASSERT_NE(id, kNoSound);
    // The dummy driver plays in real time; give it far longer than the clip.
    for (int i = 0; i < 400 && device->IsPlaying(id); ++i)
        SDL_Delay(5);
    device->Update(0ms);
    EXPECT_FALSE(device->IsPlaying(id));
    EXPECT_EQ(device->ActiveEffectCount(), 0);
    // A play at -100 cannot displace one of higher priority, so getting an id shows that the
    // single channel was free.
    EXPECT_NE(device->Play(clip, {.priority = -100}), kNoSound);
}

TEST(MixerAudio, AClipThatOutlivesItsDeviceKeepsTheMixerOpenUntilItGoes) {
    std::shared_ptr<const engine::SoundClip> kept;
    {
        auto device = AudioDevice::Open();
        ASSERT_FALSE(device->IsSilent());
        kept = device->LoadSound(WavTone(100), "kept");
    }
    {
        engine::ScopedLogCapture log;
        auto second = AudioDevice::Open();
        EXPECT_TRUE(second->IsSilent()) << "the first mixer is still open for the kept clip";
        EXPECT_TRUE(log.Contains("another mixer device"));
    }
    // Dropping the last reference to the clip closes the first mixer; without this the third Open
    // would fall back like the second.
    kept.reset();
    auto third = AudioDevice::Open();
    EXPECT_FALSE(third->IsSilent());
}

}  // namespace
