/*
 * Plays generated tones through a SoundManager on a silent device and checks which plays sound,
 * how loud they are and which events are heard. A clip that is not cached has to load first:
 * Frame() answers loads and then lets the bus deliver, and the handlers write the outcome into
 * `heard` and `messages`. Sound time is separate and moves in audio.Update(), so without that call
 * no play runs out. Tests tell plays apart by the serial id PlaySound returns, which counts up
 * from 1 in each test's own manager.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/synth/Signal.h"
#include "engine/audio/synth/WavEncoder.h"
#include "support/ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace GameFramework;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The silent device, also noting the loudness every voice is started or set at.
class VolumeRecordingBackend final : public engine::IAudioBackend {
  public:
    // Keeps a reference to the fixture's list, which therefore has to outlive the backend.
    explicit VolumeRecordingBackend(std::vector<std::string>& log) : log_(log), inner_(16) {}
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
        log_.push_back("start " + Text(start.volume));
        return inner_.StartVoice(channel, clip, start);
    }
    void StopVoice(int channel, engine::Duration fadeOut) override {
        inner_.StopVoice(channel, fadeOut);
    }
    void PauseVoice(int channel) override { inner_.PauseVoice(channel); }
    void ResumeVoice(int channel) override { inner_.ResumeVoice(channel); }
    void SetVoiceVolume(int channel, float volume) override {
        log_.push_back("volume " + Text(volume));
        inner_.SetVoiceVolume(channel, volume);
    }
    bool IsVoiceActive(int channel) const override { return inner_.IsVoiceActive(channel); }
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
    static std::string Text(float value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    std::vector<std::string>& log_;
    engine::NullAudioBackend inner_;
};

// Makes a square wave: 50 frames up and 50 down at 44100 a second is 441 Hz, at a quarter of full
// scale. 100 ms gives 44100 * 100 / 1000 = 4410 frames; the product comes first because 100 / 1000
// alone would be 0 in whole numbers.
std::vector<std::byte> WavTone(int ms) {
    engine::synth::Signal signal(44100, 1, static_cast<std::size_t>(44100 * ms / 1000));
    for (std::size_t f = 0; f < signal.FrameCount(); ++f)
        signal.At(f, 0) = 0.25f * static_cast<float>((f % 100) < 50 ? 1 : -1);
    return engine::synth::EncodeWav16(signal);
}

const std::string kTone = "Assets/Velmora/Sounds/tone.wav";    // one second
const std::string kShort = "Assets/Velmora/Sounds/short.wav";  // a tenth of a second
const std::string kMissing = "Assets/Velmora/Sounds/missing.wav";

class SoundManagerTest : public ::testing::Test {
  protected:
    SoundManagerTest() {
        // This local path hides the SoundManager member `sounds` for the rest of the constructor.
        const fs::path sounds = dir.Path() / "data" / "Sounds";
        fs::create_directories(sounds);
        for (const auto& [file, ms] : {std::pair{"tone.wav", 1000}, std::pair{"short.wav", 100}}) {
            const auto bytes = WavTone(ms);
            // The temporary stream closes at the end of the statement, so the file is complete
            // before a test loads it.
            std::ofstream(sounds / file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        bus.Subscribe<PlaySoundSuccessEventArgs>(
            this, "ok", [this](const void*, const PlaySoundSuccessEventArgs& e) {
                heard.push_back("ok " + std::to_string(e.SerialId) + " " + e.SoundGroupName);
            });
        bus.Subscribe<PlaySoundFailureEventArgs>(
            this, "fail", [this](const void*, const PlaySoundFailureEventArgs& e) {
                heard.push_back("fail " + std::to_string(e.SerialId) + " " +
                                std::to_string(static_cast<int>(e.ErrorCode)));
                // `messages` holds failures alone, so its indexes follow the failures and not the
                // lines of `heard`.
                messages.push_back(e.ErrorMessage);
            });
    }

    // One frame: loads are answered, then the bus delivers.
    void Frame() {
        // In this order an event raised by a finished load is delivered in the same frame.
        queue.RunPending();
        bus.Update();
    }
    int PlayNow(const std::string& asset, const std::string& group, int priority,
                PlaySoundParams params = {}) {
        const int id = sounds.PlaySound(asset, group, priority, params);
        Frame();
        return id;
    }
    std::set<int> Sounding(int upTo) const {
        std::set<int> ids;
        for (int id = 1; id <= upTo; ++id)
            if (sounds.IsPlayingSound(id)) ids.insert(id);
        return ids;
    }
    static std::string Code(PlaySoundErrorCode code) {
        return std::to_string(static_cast<int>(code));
    }

    // Order matters: members are built from top to bottom and destroyed in reverse, so `volumes`
    // exists before the backend that refers to it, and `sounds` goes before the resources, device
    // and bus it was given. Its last argument, 2, is how many clips stay cached.
    testsupport::ScopedTempDir dir{"sound"};
    std::vector<std::string> volumes;
    engine::AudioDevice audio{std::make_unique<VolumeRecordingBackend>(volumes)};
    engine::MainThreadQueue queue;
    ResourceManager resources{queue, {dir.Path() / "data", {}, {}}, nullptr, &audio};
    ReferencePool pool;
    EventBus bus{pool};
    std::vector<std::string> heard;
    std::vector<std::string> messages;
    SoundManager sounds{resources, audio, bus, 2};
};

struct AgentCase {
    const char* name;
    bool avoidSamePriority;
    std::vector<int> priorities;  // played in order, one a frame, in a group of two agents
    std::set<int> sounding;       // the serial ids still sounding afterwards
    std::vector<int> ignored;     // the serial ids refused for their priority
};

class SoundAgents : public SoundManagerTest, public ::testing::WithParamInterface<AgentCase> {};

TEST_P(SoundAgents, AFullGroupReplacesTheOldestOfTheLowestPriorityItMay) {
    const AgentCase& c = GetParam();
    ASSERT_TRUE(sounds.AddSoundGroup("fx", {2, c.avoidSamePriority, false, 1.0f}));
    for (int priority : c.priorities)
        PlayNow(kTone, "fx", priority);
    EXPECT_EQ(Sounding(static_cast<int>(c.priorities.size())), c.sounding);
    EXPECT_EQ(sounds.PlayingSoundCount("fx"), static_cast<int>(c.sounding.size()));
    std::vector<int> ignored;
    // A line starting "fail 3 " yields id 3, since stoi stops at the space, and the code is what
    // follows the last space. A failure of another kind fails the test instead of passing as an
    // ignored play.
    for (const std::string& line : heard)
        if (line.rfind("fail ", 0) == 0) {
            EXPECT_EQ(line.substr(line.rfind(' ') + 1),
                      Code(PlaySoundErrorCode::IgnoredDueToLowPriority));
            ignored.push_back(std::stoi(line.substr(5)));
        }
    EXPECT_EQ(ignored, c.ignored);
}

// With two agents, priorities 3, 1, 2 let the third play take over from id 2, the lowest, leaving
// 1 and 3. With 1, 0, 1 it is again id 2 that goes, although id 1 is older: priority is weighed
// before age. When avoidSamePriority is set, 0, 0, 0, 1 refuses id 3 as an equal, then id 4
// replaces id 1, the oldest of the lowest.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundAgents,
    ::testing::Values(AgentCase{"FreeAgentsFirst", false, {0, 0}, {1, 2}, {}},
                      AgentCase{"EqualReplacesOldest", false, {0, 0, 0, 0}, {3, 4}, {}},
                      AgentCase{"LowerIsIgnored", false, {5, 5, 1}, {1, 2}, {3}},
                      AgentCase{"HigherReplacesLowestFirst", false, {3, 1, 2}, {1, 3}, {}},
                      AgentCase{"LowestBeforeOldest", false, {1, 0, 1}, {1, 3}, {}},
                      AgentCase{"AvoidSamePriorityKeepsTheFirst", true, {0, 0, 0, 1}, {2, 4}, {3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundManagerTest, GroupsKeepTheirAgentsApart) {
    sounds.AddSoundGroup("ui", {1});
    sounds.AddSoundGroup("fx", {1});
    EXPECT_FALSE(sounds.AddSoundGroup("ui", {3}));
    EXPECT_THROW(sounds.AddSoundGroup("none", {0}), std::invalid_argument);
    EXPECT_EQ(sounds.SoundGroupCount(), 2u);
    PlayNow(kTone, "ui", 0);
    PlayNow(kTone, "fx", 0);
    EXPECT_EQ(Sounding(2), (std::set<int>{1, 2})) << "a play in fx does not take ui's agent";
}

TEST_F(SoundManagerTest, StopPauseAndResumeActOnlyOnTheirId) {
    sounds.AddSoundGroup("fx", {4});
    const int a = PlayNow(kTone, "fx", 0);
    const int b = PlayNow(kTone, "fx", 0);
    EXPECT_TRUE(sounds.PauseSound(a));
    EXPECT_TRUE(sounds.IsPausedSound(a));
    EXPECT_FALSE(sounds.IsPausedSound(b));
    // Two seconds outlast the one-second tone: b ends, while a, being paused, still counts as
    // playing and keeps its place.
    audio.Update(2s);
    EXPECT_TRUE(sounds.IsPlayingSound(a)) << "a paused play does not run out";
    EXPECT_FALSE(sounds.IsPlayingSound(b)) << "b ran out and freed its agent";
    EXPECT_TRUE(sounds.ResumeSound(a));
    EXPECT_FALSE(sounds.IsPausedSound(a));
    EXPECT_TRUE(sounds.StopSound(a));
    EXPECT_FALSE(sounds.IsPlayingSound(a));
    EXPECT_FALSE(sounds.StopSound(a));
    EXPECT_FALSE(sounds.PauseSound(a));
    // Once a play is over, by running out or by being stopped, its id answers false, the same as
    // an id never given out.
    EXPECT_FALSE(sounds.ResumeSound(b));
    EXPECT_FALSE(sounds.StopSound(999));

    // Starts 0.05 s in and loops. After 500 ms the short clip has come round several times and the
    // one-second tone is not yet over, so StopAllLoadedSounds has two plays to end.
    const int looped = PlayNow(kShort, "fx", 0, {0.05f, true, 1.0f, 0.7f});
    const int other = PlayNow(kTone, "fx", 0);
    audio.Update(500ms);
    EXPECT_TRUE(sounds.IsPlayingSound(looped)) << "a loop plays on";
    EXPECT_EQ(sounds.GetSpatialBlend(looped), 0.7f);
    sounds.StopAllLoadedSounds();
    EXPECT_FALSE(sounds.IsPlayingSound(looped));
    EXPECT_FALSE(sounds.IsPlayingSound(other));
    EXPECT_EQ(sounds.PlayingSoundCount("fx"), 0);
}

TEST_F(SoundManagerTest, TheStartTimeSkipsIntoTheClip) {
    sounds.AddSoundGroup("fx", {2});
    // Starting at 0.9 s leaves 0.1 s of the tone, so 200 ms end it but not the play from the
    // beginning.
    const int tail = PlayNow(kTone, "fx", 0, {0.9f, false, 1.0f, 0.0f});
    const int whole = PlayNow(kTone, "fx", 0);
    audio.Update(200ms);
    EXPECT_FALSE(sounds.IsPlayingSound(tail));
    EXPECT_TRUE(sounds.IsPlayingSound(whole));
    sounds.AddSoundGroup("solo", {1});
    const int kept = PlayNow(kTone, "solo", 0);
    // The start lies past the clip's one second. Priority 9 would win the single agent from the
    // play at 0, so the start time has to be checked before an agent is taken.
    const int beyond = PlayNow(kTone, "solo", 9, {1.5f, false, 1.0f, 0.0f});
    EXPECT_EQ(heard.back(),
              "fail " + std::to_string(beyond) + " " + Code(PlaySoundErrorCode::PlaySoundFailure));
    EXPECT_TRUE(sounds.IsPlayingSound(kept)) << "a play that cannot sound replaces nothing";
}

TEST_F(SoundManagerTest, MuteAndVolumeReachWhatTheGroupHasSounding) {
    sounds.AddSoundGroup("fx", {2, false, false, 1.0f});
    EXPECT_THROW(sounds.SetSoundGroupVolume("fx", 1.5f), std::invalid_argument);
    EXPECT_THROW(sounds.SetSoundGroupMute("nowhere", true), std::invalid_argument);
    PlayNow(kTone, "fx", 0, {0, false, 0.5f, 0});
    sounds.SetSoundGroupMute("fx", true);
    EXPECT_TRUE(sounds.IsSoundGroupMuted("fx"));
    PlayNow(kTone, "fx", 0, {0, false, 0.5f, 0});
    sounds.SetSoundGroupMute("fx", false);
    sounds.SetSoundGroupVolume("fx", 0.5f);
    EXPECT_EQ(sounds.SoundGroupVolume("fx"), 0.5f);
    // Loudness is the play's volume times the group's, or 0 while muted. The first play starts at
    // 0.5 and the mute sets it to 0; the second starts at 0. Unmuting sets both to 0.5 * 1.0 =
    // 0.5, and the group volume of 0.5 then sets both to 0.25.
    EXPECT_EQ(volumes, (std::vector<std::string>{"start 0.5", "volume 0", "start 0", "volume 0.5",
                                                 "volume 0.5", "volume 0.25", "volume 0.25"}));
}

TEST_F(SoundManagerTest, FailuresAreEventsHeardAfterTheCall) {
    sounds.AddSoundGroup("fx", {2});
    const int missing = sounds.PlaySound(kMissing, "fx", 0, {}, std::string("tag"));
    const int unsafe = sounds.PlaySound("Assets/Velmora/../secret.wav", "fx");
    const int noGroup = sounds.PlaySound(kTone, "nowhere");
    EXPECT_TRUE(sounds.IsLoadingSound(missing));
    EXPECT_TRUE(heard.empty()) << "nothing inside the call";
    Frame();
    Frame();
    // Ids 1, 2 and 3 are heard as 3, 1, 2: a missing group is known without a load, while the
    // other two fail when their loads are answered. The list is compared whole, so the second
    // frame also shows that no failure is told twice.
    EXPECT_EQ(
        heard,
        (std::vector<std::string>{
            "fail " + std::to_string(noGroup) + " " + Code(PlaySoundErrorCode::SoundGroupNotExist),
            "fail " + std::to_string(missing) + " " + Code(PlaySoundErrorCode::LoadAssetFailure),
            "fail " + std::to_string(unsafe) + " " + Code(PlaySoundErrorCode::LoadAssetFailure)}));
    EXPECT_NE(messages[1].find("missing.wav"), std::string::npos) << messages[1];
    EXPECT_FALSE(sounds.IsLoadingSound(missing));
    EXPECT_EQ(sounds.PlayingSoundCount("fx"), 0);
}

TEST_F(SoundManagerTest, ACachedClipStartsWithinTheCallAndTheCacheKeepsTheLatest) {
    sounds.AddSoundGroup("fx", {8});
    const int first = sounds.PlaySound(kTone, "fx");
    EXPECT_TRUE(sounds.IsLoadingSound(first));
    EXPECT_FALSE(sounds.IsPlayingSound(first));
    Frame();
    EXPECT_TRUE(sounds.IsPlayingSound(first));
    EXPECT_TRUE(sounds.IsClipCached(kTone));

    const int again = sounds.PlaySound(kTone, "fx");
    EXPECT_TRUE(sounds.IsPlayingSound(again)) << "a cached clip needs no frame";
    // The one line is from the first play; the second play's success waits for the bus.
    EXPECT_TRUE(heard.size() == 1u) << "its success is still heard after the call";
    Frame();
    EXPECT_EQ(heard.back(), "ok " + std::to_string(again) + " fx");

    // Two clips fit; a third pushes out the one played longest ago.
    PlayNow(kShort, "fx", 0);
    PlayNow(kTone, "fx", 0);
    PlayNow("Assets/Velmora/Sounds/short.wav", "fx", 0);
    EXPECT_EQ(sounds.CachedClipCount(), 2u);
    // The same bytes under another name: the cache goes by asset name, so this counts as a third
    // clip.
    fs::copy_file(dir.Path() / "data" / "Sounds" / "tone.wav",
                  dir.Path() / "data" / "Sounds" / "third.wav");
    // The latest plays were tone, then short, so tone is the one to go when the third clip comes
    // in.
    PlayNow("Assets/Velmora/Sounds/third.wav", "fx", 0);
    EXPECT_EQ(sounds.CachedClipCount(), 2u);
    EXPECT_TRUE(sounds.IsClipCached("Assets/Velmora/Sounds/third.wav"));
    EXPECT_TRUE(sounds.IsClipCached(kShort));
    EXPECT_FALSE(sounds.IsClipCached(kTone));
}

TEST_F(SoundManagerTest, APlayStoppedWhileLoadingNeverSounds) {
    sounds.AddSoundGroup("fx", {1});
    const int dropped = sounds.PlaySound(kTone, "fx");
    EXPECT_TRUE(sounds.StopSound(dropped));
    EXPECT_FALSE(sounds.IsLoadingSound(dropped));
    const int loading = sounds.PlaySound(kShort, "fx");
    sounds.StopAllLoadingSounds();
    // Loads are answered here, after both plays were dropped. Neither a success nor a failure may
    // be heard, and the group's one agent has to stay free.
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(sounds.IsPlayingSound(dropped));
    EXPECT_FALSE(sounds.IsPlayingSound(loading));
    EXPECT_EQ(sounds.PlayingSoundCount("fx"), 0);
}

}  // namespace
