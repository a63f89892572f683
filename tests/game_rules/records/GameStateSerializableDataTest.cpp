/*
 * Checks which board and slots a game starts from, given its start record. The base record gives
 * its own board and no slots; the Classic and Adventure records turn to their snapshot when there
 * is one, and Adventure otherwise to its level. An empty optional for the slots asks for a new
 * set, while a list of three null slots is a real state to resume.
 */
#include "game_rules/records/GameStateSerializableData.h"
#include "tests/game_rules/records/RecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace recordstest;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

// The base record as nothing in the game makes it: only its own BoardMap and no slots.
class PlainStartRecord : public GameStateSerializableData<GameSnapshotData> {};

// A level of one column and two rows, with treasure 3 on the occupied upper cell.
const char* const kLevel =
    R"({"Level":1,"Map":{"Grid":[[true,false]],"extData":[[{"ItemId":3},{"ItemId":0}]],)"
    R"("Width":1,"Height":2}})";

TEST(GameStateSerializableData, NewStartRecordsAreEightByEightWithoutSnapshot) {
    GameStateClassicSerializableData classic;
    EXPECT_EQ(classic.Width, 8);
    EXPECT_EQ(classic.Height, 8);
    EXPECT_FALSE(classic.Snapshot.has_value());
    EXPECT_EQ(classic.GetInitBoardMap(), nullptr);
    EXPECT_FALSE(classic.GetInitBlockGroupData().has_value());
}

TEST(GameStateSerializableData, BaseGivesItsOwnBoardAndNoSlots) {
    PlainStartRecord record;
    record.BoardMap = std::make_shared<BlockDataMapExtra>(8, 8);
    // The snapshot has three slots, so the empty answer below shows that the base record doesn't
    // look at it.
    record.Snapshot = GameSnapshotData{};
    record.Snapshot->BlockGroupDatas = BlockGroupDataList(3);
    EXPECT_EQ(record.GetInitBoardMap(), record.BoardMap);
    EXPECT_FALSE(record.GetInitBlockGroupData().has_value());
}

TEST(GameStateSerializableData, ClassicResumesTheSnapshotsBoardAndSlots) {
    GameStateClassicSerializableData record;
    record.Snapshot = Json::ToObject<ClassicGameSnapshotData>(
        R"({"BoardMap":{"Grid":[[true]],"Width":1,"Height":1},"BlockGroupDatas":[null,null,null]})");
    ASSERT_NE(record.GetInitBoardMap(), nullptr);
    // Compares pointers: the record hands out the snapshot's own board, not a copy.
    EXPECT_EQ(record.GetInitBoardMap(), record.Snapshot->BoardMap);
    const auto slots = record.GetInitBlockGroupData();
    // Three used slots are not "no slots": the game keeps them and draws at its first step.
    ASSERT_TRUE(slots.has_value());
    EXPECT_EQ(slots->size(), 3u);
    for (const auto& slot : *slots)
        EXPECT_EQ(slot, nullptr);
}

TEST(GameStateSerializableData, NullOrMissingSlotsMeanDrawANewSet) {
    // A null key and a missing key must read alike, in both modes.
    for (const char* text : {R"({"BlockGroupDatas":null})", R"({"CurrentScore":3})"}) {
        GameStateClassicSerializableData classic;
        classic.Snapshot = Json::ToObject<ClassicGameSnapshotData>(text);
        EXPECT_FALSE(classic.GetInitBlockGroupData().has_value()) << text;
        GameStateAdventureSerializableData adventure;
        adventure.Snapshot = Json::ToObject<AdventureGameSnapshotData>(text);
        EXPECT_FALSE(adventure.GetInitBlockGroupData().has_value()) << text;
    }
}

TEST(GameStateSerializableData, AdventureWithoutSnapshotStartsFromTheLevelBoard) {
    GameStateAdventureSerializableData record;
    auto level = Json::ToObject<AdventureGameLevelConfig>(kLevel);
    record.LevelConfig = std::make_shared<AdventureGameLevelConfig>(std::move(*level));
    // The same object as the level's Map, so writing to the returned board would change the level
    // itself.
    EXPECT_EQ(record.GetInitBoardMap(), record.LevelConfig->Map);
    EXPECT_FALSE(record.GetInitBlockGroupData().has_value());
    // Without a snapshot the score reads as 0 and the collections are absent, not an empty map.
    EXPECT_EQ(record.CurrentScore(), 0);
    EXPECT_FALSE(record.TreasureCollections().has_value());
}

TEST(GameStateSerializableData, AdventureSnapshotWithNullBoardResumesEmpty) {
    GameStateAdventureSerializableData record;
    record.LevelConfig = std::make_shared<AdventureGameLevelConfig>(
        std::move(*Json::ToObject<AdventureGameLevelConfig>(kLevel)));
    record.Snapshot = Json::ToObject<AdventureGameSnapshotData>(
        R"({"BoardMap":null,"CurrentScore":40,"TreasureCollections":{"3":1},)"
        R"("BlockGroupDatas":[null,{"BlocksData":{"Grid":[[true]],"Width":1,"Height":1},"Color":2},null]})");
    // The snapshot's presence decides, not its board: a null board in it stays null and doesn't
    // fall back to the level's Map, which is set here.
    EXPECT_EQ(record.GetInitBoardMap(), nullptr);
    const auto slots = record.GetInitBlockGroupData();
    ASSERT_TRUE(slots.has_value());
    ASSERT_NE((*slots)[1], nullptr);
    EXPECT_EQ((*slots)[1]->Color(), BlockColor::Green);
    EXPECT_EQ(record.CurrentScore(), 40);
    // The JSON key is the text "3", which reads as the number 3.
    EXPECT_EQ(record.TreasureCollections(), (TreasureCountMap{{3, 1}}));
}

}  // namespace
