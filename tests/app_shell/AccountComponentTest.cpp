/*
 * Checks what the account component keeps in the settings store: defaults, key names, limits, and
 * which writes reach the disk at once and which wait for a later save. Most tests write through
 * the account and then call app.Restart(), which drops whatever was not saved, so a value still
 * readable afterwards had reached the disk. The unlock tests also listen on the harness's bus,
 * where an event is queued first and delivered by Update().
 */
#include "game_rules/events/AdventureModeUnlockEventArgs.h"
#include "tests/app_shell/AccountHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using namespace appshelltest;
using Velmora::scripts::Constant::GameType;
using Velmora::scripts::Events::AdventureModeUnlockEventArgs;
using Velmora::scripts::GameLogic::AdventureGameSnapshotData;
using Velmora::scripts::GameLogic::ClassicGameSnapshotData;
using AccountComponent = AccountHarness::AccountComponent;

class AccountComponentTest : public ::testing::Test {
  protected:
    // Asks the harness at every call, so tests need not carry a reference across app.Restart().
    AccountComponent& Account() { return app.Account(); }

    // GoogleTest builds a new fixture for each test, so each one starts with its own harness.
    AccountHarness app;
};

TEST_F(AccountComponentTest, FreshInstallDefaults) {
    AccountComponent& account = Account();
    EXPECT_TRUE(account.IsMuteMusic());
    EXPECT_FALSE(account.IsMuteSound());
    EXPECT_FALSE(account.IsAdventureUnlocked());
    EXPECT_FALSE(account.AdventureRedPointActive());
    EXPECT_FALSE(account.IsAdventureRewardedShowed(3));
    // The level progress shown starts at 1, while the highest completed level starts at 0, meaning
    // none.
    EXPECT_EQ(account.GetAdventureLatestLevelProgressShow(3), 1);
    EXPECT_EQ(account.GetAdventureHighestCompletedLevel(3), 0);
    EXPECT_EQ(account.GetBestScore(), 0);
    EXPECT_EQ(account.PlayClassicGameCount(), 0);
    EXPECT_EQ(account.GuideStep(), 0);
    EXPECT_EQ(account.GetInt("anything", 7), 7);
    EXPECT_FALSE(account.GetGameClassicSnapshotSaved().has_value());
    EXPECT_FALSE(account.ReadAdventureGameSavedData(3, 12).has_value());
    // Reading writes nothing.
    EXPECT_EQ(app.Store().Count(), 0u);
}

// These strings are what saved files are read by: a changed key would leave the player's old value
// unread and the default returned in its place.
TEST_F(AccountComponentTest, KeysNameTheirAdventureAndLevel) {
    EXPECT_EQ(AccountComponent::GetSnapshotSaveKey(), "GameClassicSnapshot");
    EXPECT_EQ(AccountComponent::GetAdventureSaveDataKey(3, 12), "Adventure_3_12");
    EXPECT_EQ(AccountComponent::GetAdventureHighestLevelSaveKey(3), "AdventureHighestLevel_3");
    EXPECT_EQ(AccountComponent::GetAdventureLatestLevelProgressShowKey(3),
              "AdventureLatestLevelProgressShow_3");
    EXPECT_EQ(AccountComponent::GetAdventureRewardedShowedKey(3), "AdventureRewardedShowed_3");
    // The numbers go into the key as they are, without a range check, so -1 keeps its minus sign.
    EXPECT_EQ(AccountComponent::GetAdventureSaveDataKey(-1, 0), "Adventure_-1_0");
}

// Each value under its key, and whether the write alone reaches the disk or waits for the
// store's next save.
TEST_F(AccountComponentTest, EachValueIsStoredUnderItsKeyAndSavedAsDocumented) {
    // One row per stored value. Flags and optional snapshots are read as 1 or 0 so that all rows
    // compare as ints; savedAtOnce tells whether the write survives a restart without a Flush().
    struct Case {
        const char* key;
        std::function<void(AccountComponent&)> write;
        std::function<std::int32_t(AccountComponent&)> read;
        std::int32_t expected;
        bool savedAtOnce;
    };
    // The two mute rows store the opposite of the fresh defaults, so a read that fell back to the
    // default would fail. An empty snapshot still counts as a saved one.
    const Case cases[] = {
        {"PlayClassicGameCount", [](auto& a) { a.SetPlayClassicGameCount(7); },
         [](auto& a) { return a.PlayClassicGameCount(); }, 7, false},
        {"LowGradeCount", [](auto& a) { a.SetLowGradeCount(3); },
         [](auto& a) { return a.LowGradeCount(); }, 3, false},
        {"LowGradeScore", [](auto& a) { a.SetLowGradeScore(150); },
         [](auto& a) { return a.LowGradeScore(); }, 150, false},
        {"IsMuteSound", [](auto& a) { a.SetIsMuteSound(true); },
         [](auto& a) { return a.IsMuteSound() ? 1 : 0; }, 1, false},
        {"IsMuteMusic", [](auto& a) { a.SetIsMuteMusic(false); },
         [](auto& a) { return a.IsMuteMusic() ? 1 : 0; }, 0, false},
        {"BestScore", [](auto& a) { a.SetBestScore(900); },
         [](auto& a) { return a.GetBestScore(); }, 900, false},
        {"AdventureHighestLevel_3", [](auto& a) { a.SetAdventureHighestCompletedLevel(3, 12); },
         [](auto& a) { return a.GetAdventureHighestCompletedLevel(3); }, 12, false},
        {"AdventureLatestLevelProgressShow_3",
         [](auto& a) { a.SaveAdventureLatestLevelProgressShow(3, 5); },
         [](auto& a) { return a.GetAdventureLatestLevelProgressShow(3); }, 5, false},
        {"GameClassicSnapshot", [](auto& a) { a.SaveGameClassicSnapshot({}); },
         [](auto& a) { return a.GetGameClassicSnapshotSaved() ? 1 : 0; }, 1, false},
        {"Adventure_3_12", [](auto& a) { a.SaveAdventureGameData(3, 12, {}); },
         [](auto& a) { return a.ReadAdventureGameSavedData(3, 12) ? 1 : 0; }, 1, false},
        {"GuideStep", [](auto& a) { a.SetGuideStep(2); }, [](auto& a) { return a.GuideStep(); }, 2,
         true},
        {"AdventureRedPointActive", [](auto& a) { a.SetAdventureRedPointActive(true); },
         [](auto& a) { return a.AdventureRedPointActive() ? 1 : 0; }, 1, true},
        {"AdventureRewardedShowed_3", [](auto& a) { a.SetAdventureRewardedShowed(3); },
         [](auto& a) { return a.IsAdventureRewardedShowed(3) ? 1 : 0; }, 1, true},
        {"GameTimes_Classic", [](auto& a) { a.AddGamePlayTime(GameType::Classic); },
         [](auto& a) { return a.GetInt("GameTimes_Classic", 0); }, 1, true},
        {"GameTimes_Adventure", [](auto& a) { a.AddGamePlayTime(GameType::Adventure); },
         [](auto& a) { return a.GetInt("GameTimes_Adventure", 0); }, 1, true},
        {"IsAdventureUnlocked", [](auto& a) { a.SetIsAdventureUnlocked(true); },
         [](auto& a) { return a.IsAdventureUnlocked() ? 1 : 0; }, 1, true},
        {"open_app", [](auto& a) { a.SetInt("open_app", 4); },
         [](auto& a) { return a.GetInt("open_app", 0); }, 4, true},
        {"ClassicGameStart", [](auto& a) { a.AddInt("ClassicGameStart", 6); },
         [](auto& a) { return a.GetInt("ClassicGameStart", 0); }, 6, true},
    };
    // Save() puts the emptied store on disk before the restart; without it the restart would load
    // the previous row's saved values again.
    const auto startEmpty = [this] {
        app.Store().RemoveAll();
        ASSERT_TRUE(app.Store().Save());
        app.Restart();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        startEmpty();
        c.write(Account());
        // Looks in the store itself: a setter and getter that agreed on a wrong key would pass the
        // read below but fail here.
        EXPECT_TRUE(app.Store().Has(c.key));
        EXPECT_EQ(c.read(Account()), c.expected);
        // First pass: no Flush() comes before this restart, so the key is still there exactly when
        // the write saved by itself.
        app.Restart();
        EXPECT_EQ(app.Store().Has(c.key), c.savedAtOnce);

        // Second pass, from empty again because some writes add to what is stored: AddInt would
        // take ClassicGameStart from 6 to 12 instead of the expected 6.
        startEmpty();
        c.write(Account());
        // Flush() must report success also for the rows that have already saved themselves and
        // left nothing waiting.
        EXPECT_TRUE(Account().Flush());
        app.Restart();
        EXPECT_EQ(c.read(Account()), c.expected);
    }
}

TEST_F(AccountComponentTest, PauseAndQuitSaveWhatWaitsForTheNextSave) {
    const std::function<bool(AccountComponent&)> saves[] = {
        [](AccountComponent& a) { return a.Flush(); },
        [](AccountComponent& a) { return a.OnPause(); },
        [](AccountComponent& a) { return a.OnQuit(); },
    };
    for (const auto& save : saves) {
        // Raising the count gives each save something to write; otherwise HasUnsavedChanges()
        // would be false whatever the save did. The three rounds store 1, 2 and 3, hence the 3
        // after the restart.
        Account().SetPlayClassicGameCount(Account().PlayClassicGameCount() + 1);
        EXPECT_TRUE(save(Account()));
        EXPECT_FALSE(app.Store().HasUnsavedChanges());
    }
    app.Restart();
    EXPECT_EQ(Account().PlayClassicGameCount(), 3);
}

// SetBestScore alone waits for a save and SetGuideStep saves at once. That save writes the whole
// store, so the 250 survives without a Flush().
TEST_F(AccountComponentTest, AnImmediateSaveAlsoCarriesEarlierPendingWrites) {
    Account().SetBestScore(250);
    Account().SetGuideStep(1);
    app.Restart();
    EXPECT_EQ(Account().GetBestScore(), 250);
}

TEST_F(AccountComponentTest, BestScoreIsOnlyRaised) {
    Account().SetBestScore(500);
    // Clears the unsaved mark left by the 500, so that the rows below see only their own changes.
    ASSERT_TRUE(Account().Flush());
    struct Case {
        std::int32_t score;
        std::int32_t best;
        bool changes;
    };
    // The rows share one store, so their order matters: 501 comes last because it raises the best
    // and leaves an unsaved change that later rows would see.
    const Case cases[] = {{400, 500, false}, {500, 500, false}, {-1, 500, false}, {501, 501, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The setter returns the best that now stands, not the score it was given: 400 gives back
        // 500.
        EXPECT_EQ(Account().SetBestScore(c.score), c.best);
        EXPECT_EQ(Account().GetBestScore(), c.best);
        EXPECT_EQ(app.Store().HasUnsavedChanges(), c.changes);
    }
}

// For adventure 3, the 4 and the repeated 5 change nothing after the first 5. Adventure 4 keeps
// its own 2, and adventure 5, never written, reads 0.
TEST_F(AccountComponentTest, HighestCompletedLevelIsOnlyRaisedAndKeptPerAdventure) {
    Account().SetAdventureHighestCompletedLevel(3, 5);
    Account().SetAdventureHighestCompletedLevel(3, 4);
    Account().SetAdventureHighestCompletedLevel(3, 5);
    Account().SetAdventureHighestCompletedLevel(4, 2);
    EXPECT_EQ(Account().GetAdventureHighestCompletedLevel(3), 5);
    EXPECT_EQ(Account().GetAdventureHighestCompletedLevel(4), 2);
    EXPECT_EQ(Account().GetAdventureHighestCompletedLevel(5), 0);
}

// AddGamePlayTime returns the count after adding, and each mode has its own. It saves at once, so
// the third Classic game is numbered 3 after a restart without a Flush().
TEST_F(AccountComponentTest, GamePlayTimesCountPerModeFromOne) {
    EXPECT_EQ(Account().AddGamePlayTime(GameType::Classic), 1);
    EXPECT_EQ(Account().AddGamePlayTime(GameType::Classic), 2);
    EXPECT_EQ(Account().AddGamePlayTime(GameType::Adventure), 1);
    app.Restart();
    EXPECT_EQ(Account().AddGamePlayTime(GameType::Classic), 3);
}

// A sum past the int range stops at its end, where plain signed addition would be undefined
// behaviour: max - 1 plus 5 gives max, min + 1 minus 5 gives min. A key not yet stored counts from
// 0, so adding -3 gives -3.
TEST_F(AccountComponentTest, AddIntStopsAtTheIntLimits) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    Account().SetInt("up", max - 1);
    EXPECT_EQ(Account().AddInt("up", 5), max);
    Account().SetInt("down", min + 1);
    EXPECT_EQ(Account().AddInt("down", -5), min);
    EXPECT_EQ(Account().AddInt("fresh", -3), -3);
}

TEST_F(AccountComponentTest, CountersStayWithinWhatTheNextStartAccepts) {
    // A counter or best at the int's top would be refused on the next start and cost the player
    // the whole file; the account stops them at the counters' limit instead.
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // The limit depends on the key: "up" in the test above may reach the int's top, while this
    // game counter ends at 999,999,999 even when max is passed in.
    Account().SetInt("GameTimes_Classic", max);
    EXPECT_EQ(Account().AddInt("GameTimes_Classic", 1), 999'999'999);
    Account().SetLowGradeCount(max);
    EXPECT_EQ(Account().LowGradeCount(), 999'999'999);
    // The return value is the limited score, so the caller learns what was really stored.
    EXPECT_EQ(Account().SetBestScore(max), 999'999'999);
    Account().Flush();
    // Loading the file again shows that the limit itself is still accepted, so the capped values
    // are not lost at the next start.
    app.Restart();
    EXPECT_EQ(Account().GetBestScore(), 999'999'999);
    EXPECT_EQ(Account().GetInt("GameTimes_Classic", 0), 999'999'999);
}

TEST_F(AccountComponentTest, FlagsReadTrueOnlyAbove0) {
    struct Case {
        std::int32_t stored;
        bool expected;
    };
    for (const Case c : {Case{2, true}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        // Written straight to the store, because 2 and -1 cannot come from the account's own flag
        // setters. The account is not restarted between rows, so it has to read the store at each
        // call to follow them.
        app.Store().SetInt("IsAdventureUnlocked", c.stored);
        app.Store().SetInt("AdventureRedPointActive", c.stored);
        app.Store().SetInt("AdventureRewardedShowed_3", c.stored);
        EXPECT_EQ(Account().IsAdventureUnlocked(), c.expected);
        EXPECT_EQ(Account().AdventureRedPointActive(), c.expected);
        EXPECT_EQ(Account().IsAdventureRewardedShowed(3), c.expected);
    }
}

// Unlocking: a fixture that listens to the bus.
class AdventureUnlockTest : public AccountComponentTest {
  protected:
    // Subscribes before the test body runs, so no unlock event can be missed.
    AdventureUnlockTest() {
        app.bus.Subscribe<AdventureModeUnlockEventArgs>(
            this, "OnUnlock", [this](const void* sender, const AdventureModeUnlockEventArgs&) {
                senders.push_back(sender);
            });
    }

    // One entry per delivered event, in order of delivery. The pointers are only compared, so the
    // size is the event count.
    std::vector<const void*> senders;
};

TEST_F(AdventureUnlockTest, UnlockingStoresTheFlagShowsTheRedDotAndFiresOnce) {
    Account().SetIsAdventureUnlocked(true);
    // The second call finds the flag already true and must not queue another event.
    Account().SetIsAdventureUnlocked(true);
    // Fired, not delivered: handlers hear it at the bus's next update.
    EXPECT_TRUE(senders.empty());
    app.bus.Update();
    // Comparing with a one-element vector checks both that a single event came and that the
    // account itself sent it.
    EXPECT_EQ(senders, std::vector<const void*>{&Account()});

    // The flag and the red dot were saved at once.
    app.Restart();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(app.Store().GetInt("IsAdventureUnlocked", -1), 1);
    EXPECT_EQ(app.Store().GetInt("AdventureRedPointActive", -1), 1);
    EXPECT_TRUE(Account().IsAdventureUnlocked());
}

TEST_F(AdventureUnlockTest, SettingTheStoredValueAgainDoesNothing) {
    // On an empty store the flag already reads false, so setting false is no change: no event is
    // queued and not even the key is written.
    Account().SetIsAdventureUnlocked(false);
    EXPECT_EQ(app.bus.QueuedCount(), 0u);
    EXPECT_EQ(app.Store().Count(), 0u);

    Account().SetIsAdventureUnlocked(true);
    app.bus.Update();
    // The adventure map has shown the dot and cleared it; a repeated unlock must not bring it
    // back.
    Account().SetAdventureRedPointActive(false);
    Account().SetIsAdventureUnlocked(true);
    app.bus.Update();
    // Still 1 after two updates: only the first unlock changed the flag.
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_FALSE(Account().AdventureRedPointActive());
}

TEST_F(AdventureUnlockTest, LockingIsAChangeTooAndActsTheSame) {
    Account().SetIsAdventureUnlocked(true);
    // Clears the dot that the unlock raised, so the dot found at the end can only come from the
    // locking.
    Account().SetAdventureRedPointActive(false);
    Account().SetIsAdventureUnlocked(false);
    app.bus.Update();
    // Both events were queued before the one Update(), which delivers each of them without merging
    // them.
    EXPECT_EQ(senders.size(), 2u);
    app.Restart();
    // Locking stores a 0 rather than removing the key, which would give -1 here.
    EXPECT_EQ(app.Store().GetInt("IsAdventureUnlocked", -1), 0);
    EXPECT_TRUE(Account().AdventureRedPointActive());
}

}  // namespace

TEST_F(AccountComponentTest, TheRunningGameReachesThePlayerDataThroughItsPort) {
    // Calls through the interface must act on the same data as calls on the component, so the test
    // writes through one and reads through the other.
    Velmora::scripts::GameLogic::IGameAccount& port = Account();
    EXPECT_EQ(port.AddGamePlayTime(GameType::Classic), 1);
    port.SetPlayClassicGameCount(4);
    EXPECT_EQ(Account().PlayClassicGameCount(), 4);
    EXPECT_FALSE(port.IsAdventureUnlocked());
    port.SetIsAdventureUnlocked(true);
    // No Flush() is needed first: the play time and the unlock both save at once.
    app.Restart();
    EXPECT_TRUE(Account().IsAdventureUnlocked());
    EXPECT_EQ(app.Store().GetInt("GameTimes_Classic", 0), 1);
}
