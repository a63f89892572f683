/*
 * Feeds small JSON documents to the record readers, writes each result back and checks what became
 * of the map's optional grids. The table from Cases() pairs each document with its reader and the
 * place of the map in the output; the parameterised test runs ReadAndWrite on it and follows that
 * place to the map. Two plain tests then work on board objects directly, because copying a map and
 * restoring into a live board treat a missing grid differently.
 */
#include "tests/game_rules/records/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A board map's colour and extra grids are optional in the stored form: a map read without one
// must be written back without it (null), never with a grid of zeros it did not have, wherever
// the map sits in a record.
namespace {

using namespace recordstest;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

enum class Reader { Map, Group, Classic, Adventure, Level };

struct OptionalGridsCase {
    const char* name;
    Reader reader;
    std::string document;
    // Where the board map lies in the written document.
    const char* mapPointer;
    // The written "colorMap" and "extData", as compact JSON.
    const char* colorMap;
    // Both expected texts are compared with dump() output character by character, so they must
    // hold no spaces.
    const char* extData;
};

// Reads with the case's reader and writes again.
std::string ReadAndWrite(Reader reader, const std::string& text) {
    // Each result is dereferenced at once, so a case has to supply a document that its reader
    // accepts.
    switch (reader) {
        case Reader::Map:
            return Json::ToJson(*Json::ToBoardMap(text));
        case Reader::Group:
            return Json::ToJson(*Json::ToBlockGroupData(text));
        case Reader::Classic:
            return Json::ToJson(*Json::ToObject<ClassicGameSnapshotData>(text));
        case Reader::Adventure:
            return Json::ToJson(*Json::ToObject<AdventureGameSnapshotData>(text));
        case Reader::Level:
            return Json::ToJson(*Json::ToObject<AdventureGameLevelConfig>(text));
    }
    return {};
}

// The fragments carry no outer braces, so cases can join them with commas before Map() closes the
// object. Grid is indexed by x first: width 1 and height 2 give one column, with (0, 0) filled and
// (0, 1) empty.
const std::string kOccupancy = R"("Grid":[[true,false]],"Width":1,"Height":2)";
const std::string kColors = R"("colorMap":[[2,0]])";
const std::string kExtras = R"("extData":[[{"ItemId":7},{"ItemId":0}]])";

std::string Map(const std::string& members) {
    return "{" + members + "}";
}

std::vector<OptionalGridsCase> Cases() {
    const std::string bare = Map(kOccupancy);
    // Puts the map two levels down, in the first of three slots; the null slots must not disturb
    // it.
    const std::string slots = R"("BlockGroupDatas":[{"BlocksData":)" + bare + R"(},null,null])";
    // An absent key and an explicit null are both covered, and both are expected back as null. An
    // empty pointer means that the document itself is the map.
    return {
        {"MapWithoutEither", Reader::Map, bare, "", "null", "null"},
        {"MapWithNullColours", Reader::Map, Map(kOccupancy + R"(,"colorMap":null,)" + kExtras), "",
         "null", R"([[{"ItemId":7},{"ItemId":0}]])"},
        {"MapWithNullExtras", Reader::Map, Map(kOccupancy + "," + kColors + R"(,"extData":null)"),
         "", "[[2,0]]", "null"},
        {"MapWithBoth", Reader::Map, Map(kOccupancy + "," + kColors + "," + kExtras), "", "[[2,0]]",
         R"([[{"ItemId":7},{"ItemId":0}]])"},
        {"GroupShape", Reader::Group, R"({"BlocksData":)" + bare + R"(,"Color":2})", "/BlocksData",
         "null", "null"},
        {"ClassicBoard", Reader::Classic, R"({"BoardMap":)" + Map(kOccupancy + "," + kExtras) + "}",
         "/BoardMap", "null", R"([[{"ItemId":7},{"ItemId":0}]])"},
        {"ClassicSlotShape", Reader::Classic, "{" + slots + "}", "/BlockGroupDatas/0/BlocksData",
         "null", "null"},
        {"AdventureBoard", Reader::Adventure,
         R"({"BoardMap":)" + Map(kOccupancy + "," + kColors) + "}", "/BoardMap", "[[2,0]]", "null"},
        {"LevelMap", Reader::Level, R"({"Level":3,"Map":)" + Map(kOccupancy + "," + kExtras) + "}",
         "/Map", "null", R"([[{"ItemId":7},{"ItemId":0}]])"},
    };
}

class OptionalGridsJson : public ::testing::TestWithParam<OptionalGridsCase> {};

TEST_P(OptionalGridsJson, RoundTripKeepsOnlyTheGridsTheDocumentHad) {
    const auto& c = GetParam();
    const std::string written = ReadAndWrite(c.reader, c.document);
    // at() throws when the path does not exist, so a map written in another place fails the test.
    const auto map = Parsed(written).at(nlohmann::ordered_json::json_pointer(c.mapPointer));
    EXPECT_EQ(map.at("colorMap").dump(), c.colorMap) << written;
    EXPECT_EQ(map.at("extData").dump(), c.extData) << written;
    EXPECT_EQ(map.at("Grid").dump(), "[[true,false]]") << written;
    // The first output spells out its nulls, so this second pass checks that null reads the same
    // as a missing key.
    EXPECT_EQ(ReadAndWrite(c.reader, written), written);
}

// The "Documents/" prefix keeps these tests in a suite of their own, which lets the plain TESTs
// below reuse the name with another fixture class.
INSTANTIATE_TEST_SUITE_P(Documents, OptionalGridsJson, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionalGridsJson, GameCopyKeepsMissingExtrasAndTheFirstWriteMakesThem) {
    const auto read = Json::ToBoardMap(Map(kOccupancy));
    ASSERT_NE(read, nullptr);
    BlockDataMapExtra copy(*read);
    EXPECT_FALSE(copy.HasExtData());
    EXPECT_TRUE(Parsed(Json::ToJson(copy))["extData"].is_null());
    // The game's copy has colours of its own (all None), as every copy does.
    EXPECT_EQ(Parsed(Json::ToJson(copy))["colorMap"].dump(), "[[0,0]]");
    // One write creates the whole grid: (0, 1) gets item 5 and the untouched (0, 0) gets item 0.
    copy.SetExt(0, 1, BlockGameDataExtra{5});
    EXPECT_EQ(Parsed(Json::ToJson(copy))["extData"].dump(), R"([[{"ItemId":0},{"ItemId":5}]])");
}

TEST(OptionalGridsJson, LiveBoardRestoredFromAMapWithoutGridsKeepsItsOwn) {
    const auto read = Json::ToBoardMap(Map(kOccupancy));
    ASSERT_NE(read, nullptr);
    // Unlike the copy above, this board starts with grids of its own. Restoring from a map without
    // them must leave zeros there and not turn them into null.
    BlockDataMapExtra board(1, 2);
    board.Restore(*read);
    board.RestoreExtData(*read);
    const auto doc = Parsed(Json::ToJson(board));
    EXPECT_EQ(doc["colorMap"].dump(), "[[0,0]]");
    EXPECT_EQ(doc["extData"].dump(), R"([[{"ItemId":0},{"ItemId":0}]])");
}

}  // namespace
