/*
 * Fixes the JSON form of board maps and block groups, both as written and as read back. Writing is
 * compared as exact text where key order matters and as a parsed document where only values do.
 * Reading is checked for what it ignores, what it fills in when a key is missing, and when it
 * answers null.
 */
#include "game_rules/records/json/BoardMapJson.h"
#include "tests/game_rules/records/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace recordstest;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

TEST(BoardMapJson, TemplateShapeIsWrittenExactlyInTheStoredForm) {
    // Template 2 is one column of two occupied cells, hence a Grid with a single inner array,
    // Width 1 and Height 2.
    const auto shape = GameConstant::GetTamselTemplate(2, false);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(Json::ToJson(*shape),
              R"({"extData":[[{"ItemId":0},{"ItemId":0}]],"Grid":[[true,true]],)"
              R"("colorMap":[[0,0]],"TotalCount":2,"SetCount":2,"EmptyCount":0,"Empty":false,)"
              R"("Width":1,"Height":2})");
}

TEST(BoardMapJson, GridsAreWrittenAsColumnsTopRowFirst) {
    BlockDataMapExtra map(3, 2);
    map.SetPos(Vector2Int(2, 0), BlockColor::Red);
    map.SetExt(2, 0, BlockGameDataExtra{7});
    map.SetPos(Vector2Int(0, 1), BlockColor::Orange);
    const auto doc = Parsed(Json::ToJson(map));
    // The outer index is x and the inner one y. The cell at (2, 0) is therefore the first value of
    // the third column, and (0, 1) the second value of the first.
    EXPECT_EQ(doc["Grid"].dump(), "[[false,true],[false,false],[true,false]]");
    EXPECT_EQ(doc["colorMap"].dump(), "[[0,6],[0,0],[1,0]]");
    EXPECT_EQ(doc["extData"][2][0]["ItemId"], 7);
    EXPECT_EQ(doc["TotalCount"], 6);
    EXPECT_EQ(doc["SetCount"], 2);
    EXPECT_EQ(doc["EmptyCount"], 4);
    EXPECT_EQ(doc["Empty"], false);
}

TEST(BoardMapJson, MapWithoutGridsIsWrittenWithEmptyOccupancyAndNoOptionalGrids) {
    // A default map has no colour or treasure grid and writes null for both, while one made as 0
    // by 0 has an empty colour grid and writes an empty array.
    EXPECT_EQ(Json::ToJson(BlockDataMapExtra()),
              R"({"extData":null,"Grid":[],"colorMap":null,"TotalCount":0,"SetCount":0,)"
              R"("EmptyCount":0,"Empty":true,"Width":0,"Height":0})");
    EXPECT_EQ(Parsed(Json::ToJson(BlockDataMapExtra(0, 0)))["colorMap"].dump(), "[]");
}

TEST(BoardMapJson, ReadsOccupancyColoursAndTreasuresBack) {
    BlockDataMapExtra map(4, 3);
    map.SetPos(Vector2Int(1, 2), BlockColor::Blue2);
    map.SetPos(Vector2Int(3, 0), BlockColor::Purple);
    map.SetExt(3, 0, BlockGameDataExtra{12});
    const auto read = Json::ToBoardMap(Json::ToJson(map));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SameMap(&map, read.get()));
    EXPECT_TRUE(read->HasColorMap());
    EXPECT_EQ(read->GetPosColor(Vector2Int(1, 2)), BlockColor::Blue2);
}

TEST(BoardMapJson, KeyOrderWhiteSpaceAndUnknownKeysDoNotMatter) {
    const std::string ordered =
        R"({"extData":[[{"ItemId":4}],[{"ItemId":0}]],"Grid":[[true],[false]],)"
        R"("colorMap":[[3],[0]],"Width":2,"Height":1})";
    // Later and Extra are unknown keys, one at the top and one inside a cell; both are skipped,
    // whatever they hold.
    const std::string shuffled = R"({ "Height" : 1, "colorMap": [[3], [0]], "Later": {"x": [1]},
        "Grid": [[true], [false]], "Width": 2, "extData": [[{"Extra": null, "ItemId": 4}],
        [{"ItemId": 0}]] })";
    const auto a = Json::ToBoardMap(ordered);
    const auto b = Json::ToBoardMap(shuffled);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(SameMap(a.get(), b.get()));
    EXPECT_EQ(b->GetExt(0, 0).ItemId, 4);
}

TEST(BoardMapJson, CountersInTheDocumentAreIgnored) {
    const std::string plain = R"({"Grid":[[true,false]],"Width":1,"Height":2})";
    // The counters contradict the grid, and one is even a string. Reading doesn't check them, so
    // they neither fail nor change the map: with one occupied cell, Empty is false.
    const std::string odd =
        R"({"Grid":[[true,false]],"Width":1,"Height":2,"TotalCount":99,"SetCount":-5,)"
        R"("EmptyCount":"many","Empty":true})";
    const auto a = Json::ToBoardMap(plain);
    const auto b = Json::ToBoardMap(odd);
    EXPECT_TRUE(SameMap(a.get(), b.get()));
    EXPECT_EQ(Json::ToJson(*a), Json::ToJson(*b));
    EXPECT_FALSE(b->Empty());
}

TEST(BoardMapJson, MapMadeByReadingIsRewrittenWithTheRecordedCountOfZero) {
    const auto read = Json::ToBoardMap(Json::ToJson(*GameConstant::GetTamselTemplate(2, false)));
    const auto doc = Parsed(Json::ToJson(*read));
    EXPECT_EQ(doc["TotalCount"], 0);
    EXPECT_EQ(doc["SetCount"], 2);
    // The count of empty cells is the recorded total less the occupied cells: 0 - 2 = -2.
    EXPECT_EQ(doc["EmptyCount"], -2);
    // The game's copy of such a map records its size again.
    EXPECT_EQ(Parsed(Json::ToJson(BlockDataMapExtra(*read)))["TotalCount"], 2);
}

TEST(BoardMapJson, MissingOrNullColorMapReadsAsColourless) {
    for (const char* text : {R"({"Grid":[[true,true]],"Width":1,"Height":2})",
                             R"({"Grid":[[true,true]],"colorMap":null,"Width":1,"Height":2})"}) {
        const auto read = Json::ToBoardMap(text);
        ASSERT_NE(read, nullptr) << text;
        // The getter answers a grid of None in the map's size, yet writing still gives null, so a
        // missing colour map stays distinct from a stored one.
        EXPECT_TRUE(read->ColorMap() == ColorGrid(1, 2, BlockColor::None)) << text;
        EXPECT_TRUE(Parsed(Json::ToJson(*read))["colorMap"].is_null()) << text;
    }
}

TEST(BoardMapJson, MissingExtDataReadsWithoutTreasuresAndStillRestores) {
    const auto read =
        Json::ToBoardMap(R"({"Grid":[[true,false],[false,true]],"Width":2,"Height":2})");
    ASSERT_NE(read, nullptr);
    // The treasure grid takes the map's size even without extData, which lets it be restored onto
    // a 2x2 board.
    EXPECT_EQ(read->ExtData().Width(), 2);
    EXPECT_EQ(read->ExtData().Height(), 2);
    BlockDataMapExtra board(2, 2);
    board.SetExt(0, 0, BlockGameDataExtra{5});
    board.Restore(*read);
    board.RestoreExtData(*read);
    EXPECT_TRUE(board.HasSet(Vector2Int(1, 1)));
    // Restoring overwrites the board's old treasure 5 with 0 rather than leaving it in place.
    EXPECT_EQ(board.GetExt(0, 0).ItemId, 0);
}

TEST(BoardMapJson, MissingSizesReadAsZeroByZero) {
    // An empty Grid agrees with the default of zero columns; a Grid with columns but no sizes is
    // refused.
    const auto read = Json::ToBoardMap(R"({"Grid":[],"extData":[]})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Width(), 0);
    EXPECT_EQ(read->Height(), 0);
}

TEST(BoardMapJson, NullDocumentIsNone) {
    // Both a null document and empty text answer a null pointer here instead of throwing.
    EXPECT_EQ(Json::ToBoardMap("null"), nullptr);
    EXPECT_EQ(Json::ToBoardMap(""), nullptr);
    EXPECT_EQ(Json::ToBlockGroupData("null"), nullptr);
}

TEST(BlockGroupJson, GroupIsWrittenShapeFirstThenColour) {
    const auto group = TemplateGroup(2, BlockColor::Red);
    const std::string shape = Json::ToJson(*GameConstant::GetTamselTemplate(2, false));
    EXPECT_EQ(Json::ToJson(*group), R"({"BlocksData":)" + shape + R"(,"Color":1})");
    // A group without a shape can be written, though a snapshot's slots can't be read back with
    // one.
    EXPECT_EQ(Json::ToJson(BlockGroupData<>(BlockColor::Blue)), R"({"BlocksData":null,"Color":3})");
}

TEST(BlockGroupJson, ReadGroupOwnsAWritableShapeWithItsTreasures) {
    auto group = TemplateGroup(5, BlockColor::Purple);
    group->MutableBlocksData().SetExt(0, 0, BlockGameDataExtra{9});
    const auto read = Json::ToBlockGroupData(Json::ToJson(*group));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Color(), BlockColor::Purple);
    ASSERT_TRUE(read->HasBlocksData());
    // The treasure set above belongs to the compared shape, so losing it in the round trip would
    // show here.
    EXPECT_TRUE(SameMap(group->BlocksData().get(), read->BlocksData().get()));
    // A generator may write treasures straight into a restored shape.
    read->MutableBlocksData().SetExt(0, 0, BlockGameDataExtra{3});
    EXPECT_EQ(read->BlocksData()->GetExt(0, 0).ItemId, 3);
}

TEST(BlockGroupJson, MissingColourReadsAsNone) {
    const auto read =
        Json::ToBlockGroupData(R"({"BlocksData":{"Grid":[[true]],"Width":1,"Height":1}})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Color(), BlockColor::None);
}

}  // namespace
