/*
 * Saves Classic and Adventure snapshots and level configs as JSON, reads them back and checks both
 * the records and the text. The fixture holds a live board and slot list, and FillCommon puts them
 * into either kind of snapshot. Round trips are judged with SameRecord or SameMap, while member
 * order, defaults and recorded counts, which those comparisons do not cover, are checked on the
 * parsed document or the raw text.
 */
#include "game_rules/records/GameStateSerializableData.h"
#include "tests/game_rules/records/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace recordstest;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

// A Classic game in the middle of play: a board with colours and a treasure, one used slot.
class SnapshotJsonTest : public ::testing::Test {
  protected:
    SnapshotJsonTest() {
        board.SetPos(Vector2Int(0, 7), BlockColor::Red);
        board.SetPos(Vector2Int(1, 7), BlockColor::Blue);
        board.SetPos(Vector2Int(5, 2), BlockColor::Orange);
        // The treasure lies on a cell that was just filled, so occupancy and item have to survive
        // together.
        board.SetExt(5, 2, BlockGameDataExtra{4});
        // The empty middle slot shows whether null entries keep their position in the list.
        slots = BlockGroupDataList{TemplateGroup(3, BlockColor::Green), nullptr,
                                   TemplateGroup(17, BlockColor::Purple)};
    }

    // A template, so that one body fills both snapshot types through the members they share.
    template <typename T>
    void FillCommon(T& snapshot) const {
        // The board is copied, so later changes to the fixture's board do not reach the snapshot.
        snapshot.BoardMap = std::make_shared<BlockDataMapExtra>(board);
        // None of the numbers set here equals its default (0, or -1 for Combo), so a member lost
        // on the way makes the comparison fail.
        snapshot.CurrentScore = 148;
        // Copies the list but shares the groups it points to; SnapshotSeesTheLiveGroupsWhenWritten
        // depends on this.
        snapshot.BlockGroupDatas = slots;
        snapshot.Combo = 2;
        snapshot.ComboMissPlaceCount = 1;
        snapshot.RevivalCount = 1;
        snapshot.GenerateBlockCount = 6;
        snapshot.PlaceCount = 17;
    }

    BlockDataMapExtra board{8, 8};
    BlockGroupDataList slots;
};

TEST_F(SnapshotJsonTest, ClassicSnapshotRoundTrips) {
    ClassicGameSnapshotData snapshot;
    FillCommon(snapshot);
    snapshot.HasRecordBreak = true;
    snapshot.BestScoreAtStart = 120;
    snapshot.PlayTimes = 9;
    const std::string text = Json::ToJson(snapshot);
    const auto read = Json::ToObject<ClassicGameSnapshotData>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->HasRecordBreak);
    EXPECT_EQ(read->BestScoreAtStart, 120);
    EXPECT_EQ(read->PlayTimes, 9);
    // Colours are compared as well. They match because the copied board already holds None in
    // every cell before it is written.
    EXPECT_TRUE(SameRecord(snapshot, *read));
}

TEST_F(SnapshotJsonTest, AdventureSnapshotRoundTrips) {
    AdventureGameSnapshotData snapshot;
    FillCommon(snapshot);
    snapshot.TreasureCollections = {{3, 2}, {12, 1}};
    const auto read = Json::ToObject<AdventureGameSnapshotData>(Json::ToJson(snapshot));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->TreasureCollections, snapshot.TreasureCollections);
    // The used slot must come back as a null entry, not be dropped from the list.
    EXPECT_EQ((*read->BlockGroupDatas)[1], nullptr);
    EXPECT_TRUE(SameRecord(snapshot, *read));
}

TEST_F(SnapshotJsonTest, MembersAreWrittenInTheGamesOrder) {
    const auto classic = Parsed(Json::ToJson(ClassicGameSnapshotData{}));
    const auto adventure = Parsed(Json::ToJson(AdventureGameSnapshotData{}));
    const auto level = Parsed(Json::ToJson(AdventureGameLevelConfig{}));
    // Relies on ordered_json, which iterates in the order of the text; the plain json type would
    // sort the keys and hide a wrong order.
    const auto keys = [](const nlohmann::ordered_json& doc) {
        std::vector<std::string> names;
        for (const auto& item : doc.items())
            names.push_back(item.key());
        return names;
    };
    const std::vector<std::string> common = {
        "BoardMap",     "CurrentScore",       "BlockGroupDatas", "Combo", "ComboMissPlaceCount",
        "RevivalCount", "GenerateBlockCount", "PlaceCount"};
    // A snapshot's own members come before the shared ones.
    std::vector<std::string> classicKeys = {"HasRecordBreak", "BestScoreAtStart", "PlayTimes"};
    classicKeys.insert(classicKeys.end(), common.begin(), common.end());
    std::vector<std::string> adventureKeys = {"TreasureCollections"};
    adventureKeys.insert(adventureKeys.end(), common.begin(), common.end());
    EXPECT_EQ(keys(classic), classicKeys);
    EXPECT_EQ(keys(adventure), adventureKeys);
    // The extra parentheses stop the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(keys(level), (std::vector<std::string>{"Level", "WinCondition", "TargetScore",
                                                     "TargetCollections", "Map"}));
}

TEST_F(SnapshotJsonTest, NewRecordsAreWrittenWithTheirDefaults) {
    // Compares the exact text. A board or slot list that was never set is null, whereas an empty
    // target list in the level below is {}.
    EXPECT_EQ(Json::ToJson(ClassicGameSnapshotData{}),
              R"({"HasRecordBreak":false,"BestScoreAtStart":0,"PlayTimes":0,"BoardMap":null,)"
              R"("CurrentScore":0,"BlockGroupDatas":null,"Combo":-1,"ComboMissPlaceCount":0,)"
              R"("RevivalCount":0,"GenerateBlockCount":0,"PlaceCount":0})");
    EXPECT_EQ(Json::ToJson(AdventureGameLevelConfig{}),
              R"({"Level":0,"WinCondition":0,"TargetScore":-1,"TargetCollections":{},"Map":null})");
}

// The writer itself keeps colours, as the optional grid tests show with [[2,0]]. The red, blue and
// orange cells become 0 in the copy that FillCommon makes.
TEST_F(SnapshotJsonTest, SavedBoardStoresEveryColourAsNone) {
    ClassicGameSnapshotData snapshot;
    FillCommon(snapshot);
    const auto doc = Parsed(Json::ToJson(snapshot));
    for (const auto& column : doc["BoardMap"]["colorMap"]) {
        for (const auto& colour : column)
            EXPECT_EQ(colour, 0);
    }
    // Occupancy is stored apart from colour, so the orange cell still counts as filled.
    EXPECT_EQ(doc["BoardMap"]["Grid"][5][2], true);
    EXPECT_EQ(doc["BoardMap"]["extData"][5][2]["ItemId"], 4);
    EXPECT_EQ(doc["BlockGroupDatas"][1], nullptr);
}

TEST_F(SnapshotJsonTest, SnapshotSeesTheLiveGroupsWhenWritten) {
    ClassicGameSnapshotData snapshot;
    FillCommon(snapshot);
    // Changes the group after the snapshot was filled. The new item appears in the text because
    // snapshot and fixture point to the same group.
    slots[0]->MutableBlocksData().SetExt(0, 0, BlockGameDataExtra{8});
    const auto doc = Parsed(Json::ToJson(snapshot));
    EXPECT_EQ(doc["BlockGroupDatas"][0]["BlocksData"]["extData"][0][0]["ItemId"], 8);
}

// A shape read from JSON has no recorded total, so the empty count, total minus set cells, turns
// negative: a shape of three cells would be written with TotalCount 0 and EmptyCount -3. Texts
// from before and after a restore can therefore differ although SameRecord, which ignores these
// counts, finds the records equal.
TEST_F(SnapshotJsonTest, RestoredGroupIsSavedAgainWithRecordedCountZero) {
    ClassicGameSnapshotData snapshot;
    FillCommon(snapshot);
    const auto read = Json::ToObject<ClassicGameSnapshotData>(Json::ToJson(snapshot));
    const auto doc = Parsed(Json::ToJson(*read));
    const auto& shape = doc["BlockGroupDatas"][2]["BlocksData"];
    const int cells = (*read->BlockGroupDatas)[2]->BlocksData()->SetCount();
    EXPECT_EQ(shape["TotalCount"], 0);
    EXPECT_EQ(shape["EmptyCount"], -cells);
    // The original, from the template store, recorded its size.
    const auto first = Parsed(Json::ToJson(snapshot));
    EXPECT_EQ(first["BlockGroupDatas"][2]["BlocksData"]["TotalCount"],
              slots[2]->BlocksData()->TotalCount());
}

TEST_F(SnapshotJsonTest, TreasureCountsKeepTheirDecimalKeys) {
    const auto read =
        Json::ToObject<AdventureGameSnapshotData>(R"({"TreasureCollections":{"3":2,"12":1}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->TreasureCollections, (TreasureCountMap{{3, 2}, {12, 1}}));
    // The ids come out in numeric order; sorting the keys as text would put "12" before "3".
    EXPECT_EQ(Parsed(Json::ToJson(*read))["TreasureCollections"].dump(), R"({"3":2,"12":1})");
}

TEST_F(SnapshotJsonTest, MissingMembersKeepTheRecordDefaults) {
    const auto classic = Json::ToObject<ClassicGameSnapshotData>(R"({"CurrentScore":30})");
    ASSERT_TRUE(classic.has_value());
    EXPECT_EQ(classic->CurrentScore, 30);
    EXPECT_EQ(classic->Combo, -1);
    EXPECT_FALSE(classic->HasRecordBreak);
    EXPECT_EQ(classic->BoardMap, nullptr);
    // An absent slot list stays without a value, which differs from a list of empty slots.
    EXPECT_FALSE(classic->BlockGroupDatas.has_value());

    // The map gives only some of its members too; the level must still be read, with the record's
    // defaults for the rest.
    const auto level = Json::ToObject<AdventureGameLevelConfig>(
        R"({"Level":4,"Map":{"Grid":[[false]],"extData":[[{"ItemId":0}]],"Width":1,"Height":1}})");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->Level, 4);
    EXPECT_EQ(level->TargetScore, -1);
    EXPECT_TRUE(level->TargetCollections.empty());
    EXPECT_EQ(level->WinCondition, GameConstant::WinCondition::Score);
}

// Null is accepted for this member and gives an empty map, not a failed read.
TEST_F(SnapshotJsonTest, NullIdToCountMapReadsAsEmpty) {
    const auto read = Json::ToObject<AdventureGameSnapshotData>(R"({"TreasureCollections":null})");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->TreasureCollections.empty());
}

// Empty text yields no value at all, so a caller can tell "nothing stored" from a record full of
// defaults.
TEST_F(SnapshotJsonTest, EmptyTextIsNoRecord) {
    EXPECT_FALSE(Json::ToObject<ClassicGameSnapshotData>("").has_value());
    EXPECT_FALSE(Json::ToObject<AdventureGameSnapshotData>("").has_value());
    EXPECT_FALSE(Json::ToObject<AdventureGameLevelConfig>("").has_value());
}

TEST_F(SnapshotJsonTest, KeyOrderDoesNotChangeTheRecord) {
    const std::string a =
        R"({"TreasureCollections":{"5":1},"BoardMap":null,"CurrentScore":7,"Combo":0,)"
        R"("BlockGroupDatas":[null,null,null],"PlaceCount":3})";
    const std::string b =
        R"({"PlaceCount":3,"BlockGroupDatas":[null,null,null],"Combo":0,"CurrentScore":7,)"
        R"("BoardMap":null,"TreasureCollections":{"5":1}})";
    // Comparing the written texts is enough, because the writer uses a fixed order whatever order
    // was read.
    EXPECT_EQ(Json::ToJson(*Json::ToObject<AdventureGameSnapshotData>(a)),
              Json::ToJson(*Json::ToObject<AdventureGameSnapshotData>(b)));
}

TEST_F(SnapshotJsonTest, LevelRoundTrips) {
    AdventureGameLevelConfig level;
    level.Level = 12;
    level.WinCondition = GameConstant::WinCondition::Collection;
    level.TargetCollections = {{2, 5}, {7, 3}};
    // The sides differ and (8, 6) is the last cell, so swapping width and height anywhere would
    // put it out of range.
    auto map = std::make_shared<BlockDataMapExtra>(9, 7);
    map->SetPos(Vector2Int(8, 6), BlockColor::None);
    map->SetExt(8, 6, BlockGameDataExtra{7});
    level.Map = map;
    const std::string text = Json::ToJson(level);
    const auto read = Json::ToObject<AdventureGameLevelConfig>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Level, 12);
    EXPECT_EQ(read->WinCondition, GameConstant::WinCondition::Collection);
    // TargetScore was not set above, so its default of -1 has to survive the trip.
    EXPECT_EQ(read->TargetScore, -1);
    EXPECT_EQ(read->TargetCollections, level.TargetCollections);
    ASSERT_NE(read->Map, nullptr);
    EXPECT_TRUE(SameMap(level.Map.get(), read->Map.get()));
}

// The generator hands out treasures in the order of the level's targets, so a file listing
// item 5 before item 2 must not come back sorted by id.
TEST_F(SnapshotJsonTest, LevelTargetsKeepTheOrderOfTheFile) {
    // The ids 5, 12, 2 follow neither numeric nor text order in either direction, so a sort at any
    // step would show.
    const std::string text =
        R"({"Level":4,"WinCondition":1,"TargetScore":-1,"TargetCollections":{"5":3,"12":1,"2":2},)"
        R"("Map":{"Grid":[[false]],"Width":1,"Height":1}})";
    const auto read = Json::ToObject<AdventureGameLevelConfig>(text);
    ASSERT_TRUE(read.has_value());
    using Targets = std::vector<std::pair<std::int32_t, std::int32_t>>;
    const Targets inFileOrder = {{5, 3}, {12, 1}, {2, 2}};
    // Copied into a vector of pairs so that the comparison depends on the order.
    const Targets read_ = Targets(read->TargetCollections.begin(), read->TargetCollections.end());
    EXPECT_EQ(read_, inFileOrder);
    // Searches the raw text, which leaves the order a JSON parser might give out of the question.
    EXPECT_NE(Json::ToJson(*read).find(R"("TargetCollections":{"5":3,"12":1,"2":2})"),
              std::string::npos)
        << "written back in the same order";
}

}  // namespace
