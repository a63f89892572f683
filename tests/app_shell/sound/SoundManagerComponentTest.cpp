/*
 * Checks how SoundManagerComponent decides whether a sound plays, which row it takes and where in
 * the clip it starts, and also how music, clicks and mute switches behave. A refused sound shows
 * at once as a zero id, so many checks need no frame. Those that look at the recorded starts call
 * Frame first, because the voice begins only when its load is answered. The last tests cover the
 * praise sounds and the way GameEntry finds and starts the component.
 */
#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/AudioConstant.h"
#include "engine/core/Log.h"
#include "game_rules/events/MusicSwitchEventArgs.h"
#include "tests/app_shell/sound/SoundHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace soundtest;
using namespace std::chrono_literals;
using Velmora::scripts::Constant::AudioConstant;
using Velmora::scripts::Events::MusicSwitchEventArgs;
using Velmora::scripts::GameLogic::PraiseType;

class SoundServiceTest : public ::testing::Test, public SoundHarness {};

struct SwitchCase {
    // Becomes part of the test's name, so it must be unique in the list and made of letters and
    // digits only.
    const char* name;
    std::optional<std::string> remote;  // none: remote configuration not ready
    // The kinds that must stay silent. The other kinds tried by the test must play, so an empty
    // set means that the text switches nothing off.
    std::set<SoundType> silenced;
};

class RemoteSoundSwitch : public SoundServiceTest,
                          public ::testing::WithParamInterface<SwitchCase> {};

// Tries three kinds that have a row in theme 1, so a zero id can come only from the switch and not
// from a missing row.
TEST_P(RemoteSoundSwitch, SilencesExactlyTheKindsSwitchedOff) {
    remote = GetParam().remote;
    for (SoundType type : {SoundType::Click, SoundType::PlaceBlock, SoundType::GameWin}) {
        const bool plays = component.PlaySound(type, -1) != 0;
        EXPECT_EQ(plays, !GetParam().silenced.contains(type))
            << Velmora::scripts::Constant::ToString(type);
    }
}

// The text counts as a whole or not at all. In UnknownKindAllOn the unknown name Klick also voids
// the valid Click entry beside it, so Click still plays. Broken JSON, a value that is not a bool
// and a top-level array likewise leave every kind on.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteSoundSwitch,
    ::testing::Values(
        SwitchCase{"ClickOff", R"({"Click":false})", {SoundType::Click}},
        SwitchCase{"NamesInAnyCase",
                   R"({"click":false,"GAMEWIN":false})",
                   {SoundType::Click, SoundType::GameWin}},
        SwitchCase{"TrueKeepsOn", R"({"Click":true,"PlaceBlock":false})", {SoundType::PlaceBlock}},
        SwitchCase{"EmptyTextAllOn", "", {}}, SwitchCase{"NullAllOn", "null", {}},
        SwitchCase{"NotReadyAllOn", std::nullopt, {}},
        SwitchCase{"BadJsonAllOn", R"({"Click":fal)", {}},
        SwitchCase{"NotAnObjectAllOn", "[false]", {}},
        SwitchCase{"ValueNotBoolAllOn", R"({"Click":"no"})", {}},
        SwitchCase{"UnknownKindAllOn", R"({"Click":false,"Klick":false})", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundServiceTest, ABadSwitchTextIsReportedOnceAndReadAgainWhenItChanges) {
    remote = "{broken";
    engine::ScopedLogCapture log;
    // Three plays meet the same broken text, yet one warning is expected: the outcome is kept for
    // as long as the text stays the same.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(component.PlaySound(SoundType::Click, -1), 0);
    std::size_t warnings = 0;
    // Matches on the wording of the log line, so rewording that message in the component means
    // changing it here too.
    for (const auto& line : log.Lines())
        if (line.text.find("TryGetJsonValue failed") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);

    remote = R"({"Click":false})";
    EXPECT_EQ(component.PlaySound(SoundType::Click, -1), 0);
    remote = std::nullopt;  // configuration gone again: every kind on
    EXPECT_NE(component.PlaySound(SoundType::Click, -1), 0);
}

// Both lengths are in seconds. The first is what the table row claims, which need not be the real
// length of the file, and the second is what the caller asks to hear.
struct OffsetCase {
    const char* name;
    float rowDuration;
    float duration;
    std::chrono::milliseconds startAt;
};

class PlayTheLastSeconds : public SoundServiceTest,
                           public ::testing::WithParamInterface<OffsetCase> {};

// A row of 5 s asked for its last 2 s starts at 3000 ms. The file itself lasts 6 s, so an offset
// taken from the file would give 4000 ms and fail. A row of 1 s asked for 2 s would start at -1 s
// and is held at 0. Zero or negative durations play from the beginning.
TEST_P(PlayTheLastSeconds, StartsAtTheRowLengthLessTheDuration) {
    rows.Set({Row(1, 1, SoundType::RollScore, kLong, "Sound", GetParam().rowDuration)});
    ASSERT_NE(component.PlaySound(SoundType::RollScore, GetParam().duration), 0);
    // The load is answered here; until then no voice has started and the vector is empty.
    Frame();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(starts[0].startAt),
              GetParam().startAt);
    EXPECT_FLOAT_EQ(starts[0].volume, 0.5f);
    EXPECT_FALSE(starts[0].loop);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayTheLastSeconds,
                         ::testing::Values(OffsetCase{"TwoOfFive", 5.0f, 2.0f, 3000ms},
                                           OffsetCase{"LongerThanTheClip", 1.0f, 2.0f, 0ms},
                                           OffsetCase{"WholeClip", 5.0f, -1.0f, 0ms},
                                           OffsetCase{"ZeroIsWhole", 5.0f, 0.0f, 0ms},
                                           OffsetCase{"NegativeLengthPlaysWhole", -4.0f, 2.0f,
                                                      0ms}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundServiceTest, NothingPlaysForNoneMutedEffectsOrAKindWithoutARowInTheTheme) {
    EXPECT_EQ(component.PlaySound(SoundType::None, -1), 0);
    EXPECT_EQ(component.PlaySound(SoundType::Combo, -1), 0) << "no row at all";
    themeId = 2;
    EXPECT_EQ(component.PlaySound(SoundType::PlaceBlock, -1), 0) << "a row of theme 1 only";
    EXPECT_NE(component.PlaySound(SoundType::Click, -1), 0);
    component.SetSoundMute(true);
    EXPECT_TRUE(account.Account().IsMuteSound());
    EXPECT_EQ(component.PlaySound(SoundType::Click, -1), 0);
    Frame();
    // Of all the plays above, only the Click in theme 2 got through, which proves that the refused
    // ones did not start a voice later either.
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(SoundServiceTest, TheRowIsTheFirstOfTheKindInTheCurrentTheme) {
    EXPECT_EQ(component.GetAudioData(SoundType::Click)->Id, 1);
    themeId = 2;
    EXPECT_EQ(component.GetAudioData(SoundType::Click)->Id, 2);
    // No row belongs to theme 3, and there is no falling back to another theme's row.
    themeId = 3;
    EXPECT_FALSE(component.GetAudioData(SoundType::Click).has_value());
}

TEST_F(SoundServiceTest, MusicLoopsFlatInItsGroupAndStopsOnStopBgm) {
    remote = R"({"BgMusic":false})";  // the switch is for effects only
    // Zero asks for the current theme's music, here row 5 with the two-second file. Any other
    // number is taken as a row id.
    const int id = component.PlayBgm(0);
    ASSERT_NE(id, 0);
    EXPECT_TRUE(component.IsBgmPlaying());
    Frame();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].loop);
    EXPECT_EQ(sounds.GetSpatialBlend(id), 0.0f) << "the row's blend is not used for music";
    EXPECT_EQ(sounds.PlayingSoundCount("Music"), 1);
    // One step of 3 s goes beyond the 2 s clip, so a sound that did not loop would have ended by
    // now.
    Frame(3000ms);
    EXPECT_TRUE(sounds.IsPlayingSound(id)) << "looping past the clip's end";
    component.StopBgm();
    EXPECT_FALSE(component.IsBgmPlaying());
    EXPECT_FALSE(sounds.IsPlayingSound(id));
}

TEST_F(SoundServiceTest, MusicByRowIdAndNoneWhenMutedOrMissing) {
    EXPECT_EQ(component.PlayBgm(99), 0);
    EXPECT_FALSE(component.IsBgmPlaying());
    // Row 6 belongs to theme 2 while the current theme is 1: a row asked for by id is not filtered
    // by theme.
    const int byId = component.PlayBgm(6);
    ASSERT_NE(byId, 0);
    // No frame has run since the play, so its load is still waiting. Stopping now must also cancel
    // the start that would follow.
    component.StopBgm();
    component.SetMusicMute(true);
    EXPECT_EQ(component.PlayBgm(0), 0);
    Frame();
    EXPECT_EQ(starts.size(), 0u) << "the stopped play never started, the muted one never asked";
}

TEST_F(SoundServiceTest, MusicSwitchIsStoredAndAnnouncedWithTheComponentAsSender) {
    std::vector<std::pair<bool, const void*>> heard;
    account.bus.Subscribe<MusicSwitchEventArgs>(
        this, "music", [&](const void* sender, const MusicSwitchEventArgs& e) {
            heard.emplace_back(e.IsOn, sender);
        });
    // Muting is the opposite of the event's flag: mute true is heard as IsOn false, and mute false
    // as IsOn true.
    component.SetMusicMute(true);
    EXPECT_TRUE(heard.empty()) << "announced on the next dispatch, not inside the setter";
    component.SetMusicMute(false);
    // Delivers both events, in the order in which the setters were called. The second does not
    // swallow the first.
    Frame();
    const void* sender = &component;
    EXPECT_EQ(heard, (std::vector<std::pair<bool, const void*>>{{false, sender}, {true, sender}}));
    EXPECT_FALSE(account.Account().IsMuteMusic());
}

// Clicks take a path of their own through the click pool. It ignores the effects mute and starts
// the voice without waiting for a frame, hence two starts here with no Frame call.
TEST_F(SoundServiceTest, ClicksSoundWhenEffectsAreMutedAndReadTheFileOnce) {
    component.SetSoundMute(true);
    EXPECT_NE(component.PlayClickSound(), engine::kNoSound) << "the generated Click.wav";
    EXPECT_TRUE(component.ClickPool().IsLoaded("Click.wav"));
    EXPECT_NE(component.PlayClickSound(""), engine::kNoSound) << "an empty name is the default";
    EXPECT_EQ(starts.size(), 2u) << "both start within the call";

    engine::ScopedLogCapture log;
    EXPECT_EQ(component.PlayClickSound("nope.wav"), engine::kNoSound);
    // The failure is remembered by file name, so asking again gives no sound but also adds no
    // second report to the log.
    EXPECT_EQ(component.PlayClickSound("nope.wav"), engine::kNoSound);
    std::size_t reports = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("nope.wav") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1u);
}

TEST_F(SoundServiceTest, InitMakesBothGroupsOnceAndKeepsGroupsMadeBefore) {
    EXPECT_TRUE(sounds.HasSoundGroup("Music"));
    EXPECT_TRUE(sounds.HasSoundGroup("Sound"));
    // The harness has already called Init once. The second call finds both groups present and must
    // leave the count at two.
    component.Init();
    EXPECT_EQ(sounds.SoundGroupCount(), 2u);
}

TEST(AudioConstantTest, PraisesMapToTheirSoundsAndNoneToNothing) {
    EXPECT_EQ(AudioConstant::ComboMax, 7);
    const std::vector<std::pair<PraiseType, std::optional<SoundType>>> cases = {
        {PraiseType::None, std::nullopt},
        {PraiseType::Good, SoundType::Good},
        {PraiseType::Great, SoundType::Great},
        {PraiseType::Excellent, SoundType::Excellent},
        {PraiseType::Perfect, SoundType::Prefect},
        {PraiseType::Unbelievable, SoundType::Unbelievable}};
    for (const auto& [praise, sound] : cases)
        EXPECT_EQ(AudioConstant::PraiseSoundTypes(praise), sound) << static_cast<int>(praise);
}

}  // namespace

namespace {

TEST(SoundManagerRegistrationTest, GameEntryReachesItAndStartsIt) {
    soundtest::SoundHarness harness;
    // A manager without groups is needed: the harness's own already has both from its Init, so it
    // could not show whether GameEntry started this component.
    GameFramework::SoundManager fresh{harness.resources, harness.audio, harness.account.bus};
    soundtest::SoundManagerComponent component{{fresh, harness.resources, harness.audio,
                                                harness.account.bus, harness.account.Account(),
                                                harness.rows, [] { return 1; }}};
    GameFramework::ComponentRegistry registry;
    component.Register(registry);
    // Looks the component up in the registry and runs its Init, which is what creates the two
    // groups checked below.
    Velmora::scripts::GameEntry::Init(registry);
    EXPECT_EQ(Velmora::scripts::GameEntry::SoundManager, &component);
    EXPECT_TRUE(fresh.HasSoundGroup("Music"));
    EXPECT_TRUE(fresh.HasSoundGroup("Sound"));
    // GameEntry keeps a plain pointer to the local component, which dies with this test. Without
    // the reset, later tests in the same process would find a dangling pointer. The checks above
    // are all EXPECT, so a failing one still reaches this line.
    Velmora::scripts::GameEntry::Reset();
}

}  // namespace
