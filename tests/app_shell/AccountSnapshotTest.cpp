#include "engine/core/Log.h"
#include "tests/app_shell/AccountHarness.h"
#include "tests/game_rules/records/RecordsTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace {

using namespace appshelltest;
using namespace recordstest;
using nlohmann::json;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

// Saved games in the middle of play: a board with a treasure, one used slot.
class AccountSnapshotTest : public ::testing::Test {
  protected:
    AccountSnapshotTest() {
        auto board = std::make_shared<BlockDataMapExtra>(8, 8);
        board->SetPos(Vector2Int(0, 7), BlockColor::Red);
        board->SetPos(Vector2Int(5, 2), BlockColor::Orange);
        board->SetExt(5, 2, BlockGameDataExtra{4});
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

    AccountHarness app;
    ClassicGameSnapshotData classic;
    AdventureGameSnapshotData adventure;
};

TEST_F(AccountSnapshotTest, ClassicGameSurvivesASaveAndARestart) {
    Account().SaveGameClassicSnapshot(classic);
    // Stored as the game's JSON text.
    EXPECT_EQ(app.Store().GetString("GameClassicSnapshot"), Json::ToJson(classic));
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
    EXPECT_FALSE(app.Store().Has("GameClassicSnapshot"));
}

TEST_F(AccountSnapshotTest, AdventureGamesAreKeptPerAdventureAndLevel) {
    Account().SaveAdventureGameData(3, 12, adventure);
    AdventureGameSnapshotData other = adventure;
    other.CurrentScore = 77;
    Account().SaveAdventureGameData(3, 13, other);
    ASSERT_TRUE(Account().OnQuit());
    app.Restart();

    const auto level12 = Account().ReadAdventureGameSavedData(3, 12);
    ASSERT_TRUE(level12.has_value());
    EXPECT_TRUE(SameRecord(adventure, *level12));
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
    const Case cases[] = {
        {"not JSON", "{\"BoardMap\":{\"Grid\""},
        {"wrong kind of member", "{\"CurrentScore\":\"many\"}"},
        {"board without a grid", "{\"BoardMap\":{\"Width\":8,\"Height\":8}}"},
        {"an object, not text", json{{"CurrentScore", 1}}},
        {"a number", 7},
    };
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
            ASSERT_TRUE(app.Store().Save());
            {
                engine::ScopedLogCapture log;
                EXPECT_FALSE(reader.hasSave(Account()));
                EXPECT_TRUE(log.Contains(reader.key));
            }
            // Put aside at once: after a restart the copy is there and the key is gone.
            app.Restart();
            EXPECT_FALSE(app.Store().Has(reader.key));
            EXPECT_EQ(app.Store().GetObject(reader.key + ".bad"), std::optional{c.stored});
            {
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
    EXPECT_EQ(app.Store().GetString("GameClassicSnapshot.bad"), "garbage");
}

}  // namespace
