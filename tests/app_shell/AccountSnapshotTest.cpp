/*
 * Tests that games saved in the middle of play survive a restart, and that unreadable saves are
 * put aside instead of being lost. The fixture builds one classic and one adventure game, saves
 * them through the account, and reads them back either from the same store or after the harness
 * has started again from the settings file. Damaged values are written straight into the store
 * under the keys the account reads, so the account's own read has to find the damage. The copies
 * it leaves are then looked up by their key prefix.
 */
#include "engine/core/Log.h"
#include "engine/io/QuarantineNames.h"
#include "tests/app_shell/AccountHarness.h"
#include "tests/game_rules/records/RecordsTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace appshelltest;
using namespace recordstest;
using nlohmann::json;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

// Saved games in the middle of play: a board with a treasure, one used slot.
class AccountSnapshotTest : public ::testing::Test {
  protected:
    // Both games are given the same shared board, so a test that needs them to differ should
    // change plain fields such as CurrentScore and leave the board alone.
    AccountSnapshotTest() {
        auto board = std::make_shared<BlockDataMapExtra>(8, 8);
        board->SetPos(Vector2Int(0, 7), BlockColor::Red);
        board->SetPos(Vector2Int(5, 2), BlockColor::Orange);
        board->SetExt(5, 2, BlockGameDataExtra{4});
        // The null in the middle is the used slot, so a round trip has to keep a gap between two
        // filled slots.
        const BlockGroupDataList slots{TemplateGroup(3), nullptr, TemplateGroup(17)};

        classic.BoardMap = board;
        classic.CurrentScore = 148;
        classic.BlockGroupDatas = slots;
        classic.Combo = 2;
        classic.PlaceCount = 17;
        classic.HasRecordBreak = true;
        classic.BestScoreAtStart = 120;
        classic.PlayTimes = 9;

        adventure.BoardMap = board;
        adventure.CurrentScore = 30;
        adventure.BlockGroupDatas = slots;
        adventure.TreasureCollections = {{3, 2}, {12, 1}};
    }

    AccountHarness::AccountComponent& Account() { return app.Account(); }
    // The newest kept copy of a damaged save under `key`.
    std::optional<json> NewestBad(const std::string& key) {
        const std::string stem = key + ".bad";
        const std::vector<std::string> copies = app.Store().KeysStartingWith(stem);
        // Asks which copies would be dropped if only one were kept; the copy missing from that
        // list is the newest. With copies ending in 102005, 102006 and 102006-2, the first two are
        // listed and 102006-2 is returned.
        const std::vector<std::string> older = engine::QuarantineOverflow(stem, copies, 1);
        for (const std::string& copy : copies) {
            if (std::find(older.begin(), older.end(), copy) == older.end())
                return app.Store().GetObject(copy);
        }
        return std::nullopt;
    }

    AccountHarness app;
    ClassicGameSnapshotData classic;
    AdventureGameSnapshotData adventure;
};

TEST_F(AccountSnapshotTest, ClassicGameSurvivesASaveAndARestart) {
    Account().SaveGameClassicSnapshot(classic);
    // Stored as the game's JSON text.
    EXPECT_EQ(app.Store().GetString("GameClassicSnapshot"), Json::ToJson(classic));
    // Restart drops the store without saving, so the game must be in the file by the time OnPause
    // returns true.
    ASSERT_TRUE(Account().OnPause());
    app.Restart();
    const auto read = Account().GetGameClassicSnapshotSaved();
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(SameRecord(classic, *read));
}

TEST_F(AccountSnapshotTest, ClassicSaveReplacesThePreviousAndDeleteRemovesIt) {
    Account().SaveGameClassicSnapshot(classic);
    classic.CurrentScore = 200;
    Account().SaveGameClassicSnapshot(classic);
    EXPECT_EQ(Account().GetGameClassicSnapshotSaved()->CurrentScore, 200);
    Account().DeleteGameClassicSnapshot();
    EXPECT_FALSE(Account().GetGameClassicSnapshotSaved().has_value());
    // The raw key is checked too, because a stored empty text would also read as no save.
    EXPECT_FALSE(app.Store().Has("GameClassicSnapshot"));
}

TEST_F(AccountSnapshotTest, AdventureGamesAreKeptPerAdventureAndLevel) {
    Account().SaveAdventureGameData(3, 12, adventure);
    AdventureGameSnapshotData other = adventure;
    other.CurrentScore = 77;
    // Only the level differs from the first save. If the key left the level out, this score of 77
    // would replace the 30 saved for level 12.
    Account().SaveAdventureGameData(3, 13, other);
    ASSERT_TRUE(Account().OnQuit());
    app.Restart();

    const auto level12 = Account().ReadAdventureGameSavedData(3, 12);
    ASSERT_TRUE(level12.has_value());
    EXPECT_TRUE(SameRecord(adventure, *level12));
    // Nothing was saved for adventure 4, so an answer here would mean that the key ignores the
    // adventure number.
    EXPECT_FALSE(Account().ReadAdventureGameSavedData(4, 12).has_value());

    Account().DeleteAdventureGameData(3, 12);
    EXPECT_FALSE(Account().ReadAdventureGameSavedData(3, 12).has_value());
    EXPECT_EQ(Account().ReadAdventureGameSavedData(3, 13)->CurrentScore, 77);
}

TEST_F(AccountSnapshotTest, EmptyTextReadsAsNoSave) {
    app.Store().SetString("GameClassicSnapshot", "");
    EXPECT_FALSE(Account().GetGameClassicSnapshotSaved().has_value());
}

// A damaged save must not stop the mode from ever loading again, and must not be thrown away.
TEST_F(AccountSnapshotTest, UnreadableSaveIsKeptAsideAndReadsAsNone) {
    struct Case {
        const char* name;
        json stored;
    };
    // The first three are texts that fail at different depths: one does not parse, one parses but
    // has text where a number belongs, and one has a board with its size but no grid. The last two
    // are not texts at all.
    const Case cases[] = {
        {"not JSON", "{\"BoardMap\":{\"Grid\""},
        {"wrong kind of member", "{\"CurrentScore\":\"many\"}"},
        {"board without a grid", "{\"BoardMap\":{\"Width\":8,\"Height\":8}}"},
        {"an object, not text", json{{"CurrentScore", 1}}},
        {"a number", 7},
    };
    // Pairs a stored key with the account call that reads it, so both kinds of save go through the
    // same cases.
    struct Reader {
        std::string key;
        std::function<bool(AccountHarness::AccountComponent&)> hasSave;
    };
    const Reader readers[] = {
        {"GameClassicSnapshot",
         [](auto& account) { return account.GetGameClassicSnapshotSaved().has_value(); }},
        {"Adventure_3_12",
         [](auto& account) { return account.ReadAdventureGameSavedData(3, 12).has_value(); }},
    };
    for (const Reader& reader : readers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(reader.key + ": " + c.name);
            app.Store().SetObject(reader.key, c.stored);
            // The damaged value is on disk before the read. If the key is gone after the restart,
            // the read itself must have written the change to the file.
            ASSERT_TRUE(app.Store().Save());
            {
                engine::ScopedLogCapture log;
                EXPECT_FALSE(reader.hasSave(Account()));
                EXPECT_TRUE(log.Contains(reader.key));
            }
            // Put aside at once: after a restart the copy is there and the key is gone.
            app.Restart();
            EXPECT_FALSE(app.Store().Has(reader.key));
            // The clock stands still through the loop, so the five cases leave copies of the same
            // second under each key, and the newest has to be picked by its numbered ending.
            EXPECT_EQ(NewestBad(reader.key), std::optional{c.stored});
            {
                // The key is gone by now, so the damage is logged once and not again on later
                // reads.
                engine::ScopedLogCapture log;
                EXPECT_FALSE(reader.hasSave(Account()));
                EXPECT_TRUE(log.Lines().empty());
            }
        }
    }
}

TEST_F(AccountSnapshotTest, NewSaveAfterADamagedOneReadsNormally) {
    app.Store().SetString("GameClassicSnapshot", "garbage");
    engine::ScopedLogCapture log;
    EXPECT_FALSE(Account().GetGameClassicSnapshotSaved().has_value());
    Account().SaveGameClassicSnapshot(classic);
    const auto read = Account().GetGameClassicSnapshotSaved();
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(SameRecord(classic, *read));
    // The good save went under the plain key and left the copy of the damaged one as it was.
    EXPECT_EQ(NewestBad("GameClassicSnapshot"), std::optional<json>("garbage"));
}

TEST_F(AccountSnapshotTest, EveryDamagedSaveIsKeptUpToTheNewestFive) {
    // Seven damaged saves, the last two in the same second: each gets a copy of its own, and
    // only the two oldest are dropped.
    app.clock.Set(Utc(2026, 3, 4, 10, 20));
    for (int i = 0; i < 7; ++i) {
        // Rounds 0 to 5 move the clock to 10:20:01 up to 10:20:06, and round 6 stays at 10:20:06.
        // Dropping 01 and 02 from the seven copies leaves 03 to 06 and the second copy of 06.
        if (i != 6) app.clock.Advance(std::chrono::seconds{1});
        app.Store().SetString("GameClassicSnapshot", "garbage " + std::to_string(i));
        EXPECT_FALSE(Account().GetGameClassicSnapshotSaved().has_value());
    }
    const std::vector<std::string> kept = app.Store().KeysStartingWith("GameClassicSnapshot.bad");
    EXPECT_EQ(kept, (std::vector<std::string>{
                        "GameClassicSnapshot.bad-20260304-102003",
                        "GameClassicSnapshot.bad-20260304-102004",
                        "GameClassicSnapshot.bad-20260304-102005",
                        "GameClassicSnapshot.bad-20260304-102006",
                        "GameClassicSnapshot.bad-20260304-102006-2",
                    }));
    EXPECT_EQ(app.Store().GetString("GameClassicSnapshot.bad-20260304-102006-2"), "garbage 6");
    EXPECT_EQ(NewestBad("GameClassicSnapshot"), std::optional<json>("garbage 6"));
}

}  // namespace
