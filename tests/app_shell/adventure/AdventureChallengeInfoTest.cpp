/*
 * Checks how the adventure component keeps its current challenge record: created on first read,
 * started, expired, replaced, cleared and turned into JSON or text. The fixture builds the
 * component straight on the rig's parts and calls InitAdventure but not Init, so these tests work
 * on tables, settings and clock without waiting for a package. Writes go through rig.settings,
 * while Stored() opens the same file with a second store, so what it returns has really reached
 * the disk. Expected times count from the rig clock's start, 2026-12-29 12:00 UTC.
 */
#include "tests/app_shell/adventure/AdventureContentRig.h"

#include <gtest/gtest.h>

namespace {

using appshelltest::AdventureContentRig;
using appshelltest::Utc;
using Velmora::scripts::FrameworkComponents::AdventureChallengeInfo;
using Velmora::scripts::FrameworkComponents::AdventureComponent;
using namespace std::chrono_literals;

class AdventureChallenge : public ::testing::Test {
  protected:
    AdventureChallenge() {
        // The rig's constructor has already loaded both adventure tables by now. The empty value
        // after `false` is the pack folder, which NewRun fills in and these tests do without.
        rig.component =
            std::make_unique<AdventureComponent>(AdventureComponent::Services{rig.settings,
                                                                              rig.tables,
                                                                              rig.bus,
                                                                              rig.http,
                                                                              rig.frames.loop,
                                                                              &rig.renderer,
                                                                              rig.analytics,
                                                                              rig.clock,
                                                                              rig.CacheFolder(),
                                                                              {},
                                                                              false,
                                                                              {},
                                                                              nullptr});
        rig.component->InitAdventure();
    }
    AdventureComponent& Adventure() { return *rig.component; }
    // What a later run reads from the player's folder.
    nlohmann::json Stored() {
        // A missing key becomes JSON null here, which is what the clearing test looks for with
        // is_null().
        GameFramework::SettingsStore reread(rig.dir_.Path() / "player" / "settings.json");
        return reread.GetObject(AdventureComponent::kCurrentChallengeInfoKey).value_or(nullptr);
    }

    AdventureContentRig rig{"adventure-challenge"};
};

TEST_F(AdventureChallenge, AFreshInstallCreatesAndSavesAdventureOneNotStarted) {
    const auto info = Adventure().GetCurrentAdventureChallengeInfo();
    EXPECT_EQ(info.AdventureId, 1);
    EXPECT_FALSE(info.Started);
    EXPECT_EQ(info.CreateAt, Utc(2026, 12, 29, 12));
    EXPECT_EQ(Stored()["AdventureId"], 1);
    EXPECT_EQ(Stored()["CreateAt"], "2026-12-29T12:00:00Z") << "stored as a UTC moment";
}

TEST_F(AdventureChallenge, StartingSetsAWeekFromNowAndASecondStartChangesNothing) {
    auto info = Adventure().GetCurrentAdventureChallengeInfo();
    // Moves the start an hour past the creation, so a StartAt copied from CreateAt would show:
    // 13:00 against 12:00.
    rig.clock.Advance(1h);
    Adventure().StartAdventureChallenge(&info);
    EXPECT_TRUE(info.Started);
    EXPECT_EQ(info.StartAt, Utc(2026, 12, 29, 13));
    // StartAt plus 168 hours: seven days on from 29 December 13:00 is 5 January 13:00, across the
    // year's end.
    EXPECT_EQ(info.ExpireAt, Utc(2027, 1, 5, 13));
    EXPECT_EQ(Stored()["ExpireAt"], "2027-01-05T13:00:00Z");

    // A day later, a start that was not ignored would move ExpireAt to 6 January.
    rig.clock.Advance(24h);
    Adventure().StartAdventureChallenge(&info);
    EXPECT_EQ(info.StartAt, Utc(2026, 12, 29, 13));
    EXPECT_EQ(info.ExpireAt, Utc(2027, 1, 5, 13));
    // Null is accepted and must leave the stored record as it was, which the next line compares in
    // full.
    Adventure().StartAdventureChallenge(nullptr);
    EXPECT_EQ(Adventure().GetCurrentAdventureChallengeInfo(), info);
}

TEST_F(AdventureChallenge, ExpiryNeedsAStartAndAnEndInThePast) {
    AdventureChallengeInfo never(1, Utc(2000, 1, 1));
    EXPECT_FALSE(never.Expired(Utc(2030, 1, 1))) << "never started, however old";
    auto info = Adventure().GetCurrentAdventureChallengeInfo();
    Adventure().StartAdventureChallenge(&info);
    // The clock stands still after the start, so this moment is exactly ExpireAt. The end itself
    // still counts as running; one second later does not.
    EXPECT_FALSE(info.Expired(rig.clock.UtcNow() + 168h));
    EXPECT_TRUE(info.Expired(rig.clock.UtcNow() + 168h + 1s));
}

TEST_F(AdventureChallenge, TheNextChallengeExistsOnlyWhileTheTableHasItsAdventure) {
    const auto second = Adventure().CreateNextAdventureChallengeInfo(AdventureChallengeInfo(1, {}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->AdventureId, 2);
    EXPECT_FALSE(second->Started);
    // The next id is the given one plus one. Id 5 has no row in the table, so the result is empty
    // and not a record that nobody could play.
    EXPECT_FALSE(Adventure().CreateNextAdventureChallengeInfo(AdventureChallengeInfo(4, {})))
        << "adventure 4 is the table's last";
}

TEST_F(AdventureChallenge, SettingAnAdventureSavesANewRecordAndClearingRemovesIt) {
    const auto third = Adventure().SetCurrentAdventure(3);
    EXPECT_EQ(Stored()["AdventureId"], 3);
    EXPECT_EQ(Adventure().GetCurrentAdventureChallengeInfo(), third);
    Adventure().ClearCurrentAdventureChallengeInfo();
    // Saved by hand, so the check on the file holds whether or not clearing writes to disk by
    // itself.
    rig.settings.Save();
    EXPECT_TRUE(Stored().is_null());
    EXPECT_EQ(Adventure().GetCurrentAdventureChallengeInfo().AdventureId, 1);
}

TEST_F(AdventureChallenge, AStoredRecordThatDoesNotReadGivesWayToANewOne) {
    // The first record has text where the id should be a number. The second is sound but for the
    // date format of CreateAt, and that one field is enough to drop the whole record: neither its
    // id 2 nor its Started flag survives.
    for (const auto& bad : {nlohmann::json{{"AdventureId", "two"}},
                            nlohmann::json{{"AdventureId", 2},
                                           {"Started", true},
                                           {"CreateAt", "12/29/2026 12:00:00"},
                                           {"StartAt", "2026-12-29T12:00:00Z"},
                                           {"ExpireAt", "2027-01-05T12:00:00Z"}}}) {
        rig.settings.SetObject(AdventureComponent::kCurrentChallengeInfoKey, bad);
        const auto info = Adventure().GetCurrentAdventureChallengeInfo();
        EXPECT_EQ(info.AdventureId, 1) << bad.dump();
        EXPECT_FALSE(info.Started);
    }
}

TEST_F(AdventureChallenge, PausingSavesWhatWasWrittenWithoutASave) {
    // Only memory holds this value until the pause; without a save there, the second store below
    // would not find 7.
    rig.settings.SetInt("UnsavedCounter", 7);
    Adventure().OnApplicationPause(true);
    GameFramework::SettingsStore reread(rig.dir_.Path() / "player" / "settings.json");
    EXPECT_EQ(reread.GetInt("UnsavedCounter"), 7);
}

TEST(AdventureChallengeInfoText, ReadsBackWhatItWritesAndNamesItsFields) {
    // On 29 March 2026 central European clocks jump from 02:00 to 03:00, so 02:15 does not exist
    // there as local time. A conversion through local time could shift the value, while plain UTC
    // gives 02:15 back and a week later 5 April 02:15.
    AdventureChallengeInfo info(2, Utc(2026, 3, 29, 1, 30));
    info.Started = true;
    info.StartAt = Utc(2026, 3, 29, 2, 15);
    info.ExpireAt = info.StartAt + 168h;
    EXPECT_EQ(AdventureChallengeInfo::FromJson(info.ToJson()), info);
    EXPECT_EQ(info.ToString(),
              "AdventureId:2,Started:true,CreateAt:2026-03-29T01:30:00Z,StartAt:2026-03-29T02:15:"
              "00Z,ExpireAt:2026-04-05T02:15:00Z");
}

}  // namespace
