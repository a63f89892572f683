/*
 * Feeds faulty documents to the snapshot and level readers and checks that each is refused with a
 * JsonConvertError saying what is wrong. Cases holds the table, the helpers above it build the
 * longer documents, and the parameterised test runs each row through Read. The plain tests at the
 * end take the largest sizes and depth that must still be accepted, so a limit can't move either
 * way unnoticed.
 */
#include "tests/game_rules/records/RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace recordstest;
namespace Json = Velmora::scripts::GameLogic::JsonConvertHelper;

// Picks the record type that a case's text is read as.
enum class Reader { Classic, Adventure, Level };

struct MalformedCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    Reader reader;
    std::string text;
    // A part of the error text that says what was wrong and where.
    const char* message;
};

// Test listings name the case, not its bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

// The result is thrown away, since a case only asks whether reading throws and with what text.
void Read(Reader reader, const std::string& text) {
    switch (reader) {
        case Reader::Classic:
            (void)Json::ToObject<ClassicGameSnapshotData>(text);
            break;
        case Reader::Adventure:
            (void)Json::ToObject<AdventureGameSnapshotData>(text);
            break;
        // Several Level cases also lack a Map but expect another error. A wrong WinCondition, a
        // bad target key and too deep nesting must therefore be reported before the missing board.
        case Reader::Level:
            (void)Json::ToObject<AdventureGameLevelConfig>(text);
            break;
    }
}

// A snapshot whose board is the given board map document.
std::string WithBoard(const std::string& board) {
    // The score is valid, so a refusal comes from the board. Width and Height must lie in 0 to 64
    // and count as 0 when missing, which is why a one-column Grid without sizes fails with
    // "expected 0 columns, found 1". Grid itself is required even at 0 by 0, while colorMap and
    // extData may be left out but must match the sizes when given.
    return R"({"CurrentScore":1,"BoardMap":)" + board + "}";
}

// A snapshot whose slots are the given array.
std::string WithSlots(const std::string& slots) {
    // The array must have exactly three entries. A null entry is a used slot and is fine, but an
    // entry that is an object must bring a shape.
    return R"({"BlockGroupDatas":)" + slots + "}";
}

// The smallest valid shape, for cases whose fault lies in the colour beside it.
const std::string kShape = R"({"Grid":[[true]],"Width":1,"Height":1})";

// A shape document of w x h empty cells.
std::string Shape(int w, int h) {
    // Shape(2, 3) builds the column [false,false,false] once and repeats it twice, as the grid is
    // stored column by column. Width and Height are written to match, so a shape is refused for
    // its size alone.
    std::string column = "[";
    for (int y = 0; y < h; ++y)
        column += y == 0 ? "false" : ",false";
    column += "]";
    std::string grid = "[";
    for (int x = 0; x < w; ++x)
        grid += (x == 0 ? "" : ",") + column;
    grid += "]";
    return R"({"Grid":)" + grid + R"(,"Width":)" + std::to_string(w) + R"(,"Height":)" +
           std::to_string(h) + "}";
}

std::string Nested(int depth) {
    // Nested(2) gives {"Later":[[]]}: the object is one level and each bracket pair adds another,
    // so the text is depth + 1 levels deep. The key is unknown to the readers, yet its nesting
    // still counts.
    return R"({"Later":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Number rows sit just past a limit. 2147483648 and -2147483649 are one outside the 32-bit range;
// 2147483647 fits in 32 bits but is above 999999999, the most a count may be, and 1000000000 is
// one above it. For the 64-bit overflow only the path is expected, not how the number is printed.
// In InvalidUtf8 the byte C3 opens a two-byte sequence that 28 can't finish.
const std::vector<MalformedCase>& Cases() {
    // Treasure keys must be plain decimal numbers, so signs such as +, spaces and hex are refused.
    // "7" and "07" are different texts but the same key, hence "given twice". 4294967296 is 2 to
    // the power 32 and would become 0 if cut to 32 bits, so it has to fail on range. The 64x64
    // shape passes the general limit on sides and is refused only by the 8x8 limit for groups.
    // LevelMapRagged is uneven in extData too, and expects the Grid to be reported first.
    static const std::vector<MalformedCase> cases = {
        {"NotJson", Reader::Classic, "{\"Combo\":", "not valid JSON"},
        {"TrailingText", Reader::Classic, "{} {}", "not valid JSON"},
        {"InvalidUtf8", Reader::Classic, "{\"Later\":\"\xC3\x28\"}", "not valid JSON"},
        {"TopLevelArray", Reader::Classic, "[]", "at $: expected an object, found an array"},
        {"TopLevelNull", Reader::Level, "null", "at $: expected an object, found null"},
        {"WhiteSpaceOnly", Reader::Adventure, "  ", "not valid JSON"},
        {"ComboString", Reader::Classic, R"({"Combo":"3"})",
         "at $.Combo: expected an integer, found a string"},
        {"ComboNull", Reader::Classic, R"({"Combo":null})",
         "at $.Combo: expected an integer, found null"},
        {"ScoreFraction", Reader::Classic, R"({"CurrentScore":1.5})",
         "at $.CurrentScore: 1.5 is not a 32-bit integer"},
        {"ScoreAbove32Bits", Reader::Adventure, R"({"CurrentScore":2147483648})",
         "2147483648 is not a 32-bit integer"},
        {"ScoreBelow32Bits", Reader::Adventure, R"({"CurrentScore":-2147483649})",
         "-2147483649 is not a 32-bit integer"},
        {"ScoreBeyond64Bits", Reader::Classic, R"({"PlaceCount":184467440737095516160})",
         "at $.PlaceCount:"},
        {"ScorePastTheCountLimit", Reader::Classic, R"({"CurrentScore":2147483647})",
         "at $.CurrentScore: 2147483647 is more than 999999999"},
        {"ComboPastTheCountLimit", Reader::Adventure, R"({"Combo":1000000000})",
         "at $.Combo: 1000000000 is more than 999999999"},
        {"PlayTimesPastTheCountLimit", Reader::Classic, R"({"PlayTimes":2000000000})",
         "at $.PlayTimes: 2000000000 is more than 999999999"},
        {"RecordBreakNumber", Reader::Classic, R"({"HasRecordBreak":1})",
         "at $.HasRecordBreak: expected a boolean, found a number"},
        {"BoardNotObject", Reader::Classic, WithBoard("[]"),
         "at $.BoardMap: expected an object, found an array"},
        {"BoardWithoutGrid", Reader::Classic, WithBoard(R"({"Width":0,"Height":0})"),
         "at $.BoardMap.Grid: a board map needs its \"Grid\""},
        {"BoardGridNull", Reader::Classic, WithBoard(R"({"Grid":null})"), "needs its \"Grid\""},
        {"RaggedGrid", Reader::Classic,
         WithBoard(R"({"Grid":[[true],[true,false]],"Width":2,"Height":1})"),
         "at $.BoardMap.Grid[1]: expected 1 values, found 2"},
        {"GridNarrowerThanWidth", Reader::Classic,
         WithBoard(R"({"Grid":[[true],[false]],"Width":3,"Height":1})"),
         "at $.BoardMap.Grid: expected 3 columns, found 2"},
        {"GridWithoutSizes", Reader::Classic, WithBoard(R"({"Grid":[[true]]})"),
         "expected 0 columns, found 1"},
        {"GridCellNumber", Reader::Classic, WithBoard(R"({"Grid":[[1]],"Width":1,"Height":1})"),
         "at $.BoardMap.Grid[0][0]: expected a boolean, found a number"},
        {"GridNotArray", Reader::Classic, WithBoard(R"({"Grid":{},"Width":1,"Height":1})"),
         "at $.BoardMap.Grid: expected an array, found an object"},
        {"ColorMapOtherSize", Reader::Classic,
         WithBoard(R"({"Grid":[[true]],"colorMap":[[0,0]],"Width":1,"Height":1})"),
         "at $.BoardMap.colorMap[0]: expected 1 values, found 2"},
        {"ColourTooLarge", Reader::Classic,
         WithBoard(R"({"Grid":[[true]],"colorMap":[[7]],"Width":1,"Height":1})"),
         "at $.BoardMap.colorMap[0][0]: 7 is not a block colour"},
        {"ColourNegative", Reader::Classic,
         WithBoard(R"({"Grid":[[true]],"colorMap":[[-1]],"Width":1,"Height":1})"),
         "-1 is not a block colour"},
        {"ExtDataOtherSize", Reader::Classic,
         WithBoard(R"({"Grid":[[true]],"extData":[],"Width":1,"Height":1})"),
         "at $.BoardMap.extData: expected 1 columns, found 0"},
        {"ExtDataCellNumber", Reader::Classic,
         WithBoard(R"({"Grid":[[true]],"extData":[[0]],"Width":1,"Height":1})"),
         "at $.BoardMap.extData[0][0]: expected an object, found a number"},
        {"ExtDataCellNull", Reader::Classic,
         WithBoard(R"({"Grid":[[true]],"extData":[[null]],"Width":1,"Height":1})"),
         "at $.BoardMap.extData[0][0]: expected an object, found null"},
        {"ItemIdString", Reader::Classic,
         WithBoard(R"({"Grid":[[true]],"extData":[[{"ItemId":"3"}]],"Width":1,"Height":1})"),
         "at $.BoardMap.extData[0][0].ItemId: expected an integer"},
        {"NegativeWidth", Reader::Classic, WithBoard(R"({"Grid":[],"Width":-1,"Height":0})"),
         "at $.BoardMap.Width: -1 is outside 0 to 64"},
        {"WidthPastLimit", Reader::Classic, WithBoard(R"({"Grid":[],"Width":65,"Height":1})"),
         "at $.BoardMap.Width: 65 is outside 0 to 64"},
        {"HugeHeight", Reader::Classic, WithBoard(R"({"Grid":[],"Width":0,"Height":2000000000})"),
         "at $.BoardMap.Height: 2000000000 is outside 0 to 64"},
        {"SlotsNotArray", Reader::Classic, WithSlots("{}"),
         "at $.BlockGroupDatas: expected an array, found an object"},
        {"TwoSlots", Reader::Classic, WithSlots("[null,null]"),
         "at $.BlockGroupDatas: expected 3 slots, found 2"},
        {"FourSlots", Reader::Adventure, WithSlots("[null,null,null,null]"),
         "expected 3 slots, found 4"},
        {"SlotNumber", Reader::Classic, WithSlots("[null,5,null]"),
         "at $.BlockGroupDatas[1]: expected an object, found a number"},
        {"GroupWithoutShape", Reader::Classic, WithSlots(R"([{"Color":1},null,null])"),
         "at $.BlockGroupDatas[0].BlocksData: a block group needs its shape"},
        {"GroupShapeNull", Reader::Classic, WithSlots(R"([null,null,{"BlocksData":null}])"),
         "at $.BlockGroupDatas[2].BlocksData: a block group needs its shape"},
        {"GroupShapeLargerThanTheBoard", Reader::Classic,
         WithSlots(R"([{"BlocksData":)" + Shape(64, 64) + "},null,null]"),
         "at $.BlockGroupDatas[0].BlocksData: a 64x64 shape is larger than 8x8"},
        {"GroupShapeOneTooWide", Reader::Classic,
         WithSlots(R"([{"BlocksData":)" + Shape(9, 1) + "},null,null]"),
         "a 9x1 shape is larger than 8x8"},
        {"GroupColourOutOfRange", Reader::Classic,
         WithSlots(R"([{"BlocksData":)" + kShape + R"(,"Color":9},null,null])"),
         "at $.BlockGroupDatas[0].Color: 9 is not a block colour"},
        {"GroupColourNull", Reader::Classic,
         WithSlots(R"([{"BlocksData":)" + kShape + R"(,"Color":null},null,null])"),
         "at $.BlockGroupDatas[0].Color: expected an integer, found null"},
        {"GroupShapeRagged", Reader::Adventure,
         WithSlots(
             R"([null,{"BlocksData":{"Grid":[[true,true],[true]],"Width":2,"Height":2}},null])"),
         "at $.BlockGroupDatas[1].BlocksData.Grid[1]: expected 2 values, found 1"},
        {"TreasuresArray", Reader::Adventure, R"({"TreasureCollections":[]})",
         "at $.TreasureCollections: expected an object, found an array"},
        {"TreasureKeyWord", Reader::Adventure, R"({"TreasureCollections":{"gem":1}})",
         "key \"gem\" is not a decimal 32-bit integer"},
        {"TreasureKeyFraction", Reader::Adventure, R"({"TreasureCollections":{"1.5":1}})",
         "key \"1.5\" is not a decimal"},
        {"TreasureKeyPlus", Reader::Adventure, R"({"TreasureCollections":{"+3":1}})",
         "key \"+3\" is not a decimal"},
        {"TreasureKeySpace", Reader::Adventure, R"({"TreasureCollections":{" 3":1}})",
         "key \" 3\" is not a decimal"},
        {"TreasureKeyHex", Reader::Adventure, R"({"TreasureCollections":{"0x10":1}})",
         "key \"0x10\" is not a decimal"},
        {"TreasureKeyEmpty", Reader::Adventure, R"({"TreasureCollections":{"":1}})",
         "key \"\" is not a decimal"},
        {"TreasureKeyAbove32Bits", Reader::Adventure, R"({"TreasureCollections":{"4294967296":1}})",
         "key \"4294967296\" is not a decimal"},
        {"TreasureKeyTwice", Reader::Adventure, R"({"TreasureCollections":{"7":1,"07":2}})",
         "key 7 is given twice"},
        {"TreasureCountString", Reader::Adventure, R"({"TreasureCollections":{"3":"2"}})",
         "at $.TreasureCollections.3: expected an integer, found a string"},
        {"LevelWithoutMap", Reader::Level, R"({"Level":3})",
         "at $.Map: a level needs its prepared board"},
        {"LevelMapNull", Reader::Level, R"({"Level":3,"Map":null})", "a level needs its"},
        {"LevelWinConditionString", Reader::Level, R"({"WinCondition":"1"})",
         "at $.WinCondition: expected an integer, found a string"},
        {"LevelTargetsKeyWord", Reader::Level, R"({"TargetCollections":{"a":1}})",
         "at $.TargetCollections.a: key \"a\" is not a decimal"},
        {"LevelMapRagged", Reader::Level,
         R"({"Map":{"Grid":[[true],[]],"extData":[[{}],[]],"Width":2,"Height":1}})",
         "at $.Map.Grid[1]: expected 1 values, found 0"},
        {"NestingPastLimit", Reader::Classic, Nested(32), "nesting deeper than 32 levels"},
        {"VeryDeepNesting", Reader::Level, Nested(200000), "nesting deeper than 32 levels"},
    };
    // Built on the first call and kept until the program ends, so the reference stays valid.
    return cases;
}

// Adds nothing to the base; TEST_P needs a named fixture to tie the cases to.
class MalformedJsonTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedJsonTest, IsRefusedWithAnErrorNamingTheFault) {
    const MalformedCase& c = GetParam();
    try {
        Read(c.reader, c.text);
        // FAIL records the failure and returns from the test; it doesn't throw, so the handler
        // below isn't entered. An exception of another type isn't caught here and fails the test
        // as well.
        FAIL() << "read succeeded";
    } catch (const JsonConvertError& e) {
        // A match anywhere in the text is enough, so rows may leave out the path or the end of the
        // message.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("JsonConvertHelper - ", 0), 0u) << e.what();
    }
}

// The lambda names each test after its case instead of its index, so a failing row can be found in
// the table by name.
INSTANTIATE_TEST_SUITE_P(Records, MalformedJsonTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MalformedJson, NestingUpToTheLimitIsRead) {
    // The document's own object is one level; 31 more inside an unknown key still read.
    const auto read = Json::ToObject<ClassicGameSnapshotData>(Nested(31));
    // 31 + 1 = 32 levels, exactly the limit; the table's Nested(32) makes 33 and is refused.
    EXPECT_TRUE(read.has_value());
}

TEST(MalformedJson, AShapeAsLargeAsTheBoardIsRead) {
    // The counterpart of the refused 9x1 shape: 8 is still allowed on both sides. The cells are
    // all free and no Color is given, and neither prevents the read.
    const auto group = Json::ToBlockGroupData(R"({"BlocksData":)" + Shape(8, 8) + "}");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->BlocksData()->Width(), 8);
}

TEST(MalformedJson, SidesAtTheLimitAreRead) {
    const auto board = std::make_shared<BlockDataMapExtra>(64, 64);
    // The writer supplies the document, so this also shows that a board of the largest size can be
    // read back after being written. One more column, 65, is refused in the table.
    const auto read = Json::ToBoardMap(Json::ToJson(*board));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Width(), 64);
    EXPECT_EQ(read->Height(), 64);
}

}  // namespace
