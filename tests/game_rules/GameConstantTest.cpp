/*
 * Checks the built-in block shapes against a hand-written catalogue, along with the table of
 * anchors where each fits on an empty 8 x 8 board, the lookups by id and the parser that reads
 * shapes from JSON text. Lookups either share one instance or hand out an independent copy, and
 * several tests tell the two apart by comparing pointers. The parser tests separate input that is
 * skipped or gives a null shape from input that makes the whole parse throw.
 */
#include "game_rules/GameConstant.h"
#include "game_rules/TamselTemplateParser.h"

#include "BoardTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Velmora::scripts::GameLogic;
using Velmora::scripts::Constant::TamselTemplateParser::ParseQuorrinJsonTemplate;
using Velmora::scripts::Constant::TamselTemplateParser::ParseTamselTemplate;

namespace {

// The fit count follows from the size on an empty 8 x 8 board: (9 - width) * (9 - height). Id 8 is
// 3 x 2, so 6 * 7 = 42; its cells play no part.
struct CatalogueEntry {
    int id;
    int width;
    int height;
    int cells;
    int fits;
    const char* rows;  // '#' filled, '.' empty, '/' between rows, trailing empties left out
};

// The designed catalogue: every shape's size, cell count, fit count and rows.
constexpr CatalogueEntry kCatalogue[] = {
    {1, 1, 1, 1, 64, "#"},
    {2, 1, 2, 2, 56, "#/#"},
    {3, 2, 1, 2, 56, "##"},
    {4, 1, 3, 3, 48, "#/#/#"},
    {5, 3, 1, 3, 48, "###"},
    {6, 2, 2, 3, 49, "#/##"},
    {7, 1, 4, 4, 40, "#/#/#/#"},
    {8, 3, 2, 4, 42, "###/#"},
    {9, 2, 2, 4, 49, "##/##"},
    {10, 3, 2, 4, 42, "###/.#."},
    {11, 5, 1, 5, 32, "#####"},
    {12, 3, 3, 5, 36, "..#/..#/###"},
    {13, 3, 3, 9, 36, "###/###/###"},
    {14, 3, 2, 4, 42, "##./.##"},
    {15, 2, 2, 3, 49, ".#/##"},
    {16, 2, 3, 4, 42, ".#/##/#."},
    {17, 4, 1, 4, 40, "####"},
    {18, 3, 2, 4, 42, ".##/##."},
    {19, 2, 3, 4, 42, "#./##/.#"},
    {20, 2, 3, 4, 42, "#/##/#"},
    {21, 3, 3, 5, 36, "#/#/###"},
    {22, 1, 5, 5, 32, "#/#/#/#/#"},
    {23, 3, 3, 5, 36, "###/#/#"},
    {24, 3, 3, 5, 36, "###/..#/..#"},
    {25, 2, 3, 4, 42, ".#/##/.#"},
    {26, 3, 2, 4, 42, ".#./###"},
    {27, 2, 2, 3, 49, "##/#"},
    {28, 2, 2, 3, 49, "##/.#"},
    {29, 2, 3, 4, 42, "##/.#/.#"},
    {30, 3, 2, 4, 42, "..#/###"},
    {31, 2, 3, 4, 42, "#/#/##"},
    {32, 2, 3, 4, 42, ".#/.#/##"},
    {33, 3, 2, 4, 42, "###/..#"},
    {34, 3, 2, 4, 42, "#/###"},
    {35, 3, 2, 6, 42, "###/###"},
    {36, 2, 3, 6, 42, "##/##/##"},
    {37, 2, 2, 2, 49, ".#/#."},
    {38, 2, 2, 2, 49, "#./.#"},
    {39, 3, 3, 3, 36, "..#/.#./#.."},
    {40, 3, 3, 3, 36, "#../.#./..#"},
    {41, 3, 3, 3, 36, "#../.#./..#"},
    {42, 2, 3, 4, 42, "##/#/#"},
    {43, 3, 3, 5, 36, "#/###/#"},
    {44, 3, 2, 5, 42, "###/#.#"},
    {45, 2, 3, 5, 42, "##/.#/##"},
    {46, 3, 2, 5, 42, "#.#/###"},
    {47, 2, 3, 5, 42, "##/#./##"},
    {48, 3, 3, 5, 36, "###/.#/.#"},
    {49, 3, 3, 5, 36, "..#/###/..#"},
    {50, 3, 3, 5, 36, ".#/.#/###"},
    {51, 3, 3, 5, 36, ".#/###/.#"},
};

// Builds the grid a catalogue row describes. Size comes from the entry, not from the text, because
// trailing empties are left out. For id 6, "#/##" sets (0, 0), then moves to row 1 and sets (0, 1)
// and (1, 1), leaving (1, 0) empty.
BoolGrid ExpectedGrid(const CatalogueEntry& entry) {
    BoolGrid grid(entry.width, entry.height);
    int x = 0;
    int y = 0;
    for (const char* c = entry.rows; *c != 0; ++c) {
        if (*c == '/') {
            ++y;
            x = 0;
            continue;
        }
        if (*c == '#') grid.Set(x, y, true);
        // Every character but the slash takes up a cell, so a '.' moves x on without setting
        // anything.
        ++x;
    }
    return grid;
}

TEST(GameConstant, EveryShapeMatchesTheCatalogue) {
    ASSERT_EQ(std::size(kCatalogue), 51u);
    int totalFits = 0;
    const BlockDataMap empty(8, 8);
    for (const auto& entry : kCatalogue) {
        SCOPED_TRACE(entry.id);
        const auto shape = GameConstant::GetTamselTemplate(entry.id, false);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Width(), entry.width);
        EXPECT_EQ(shape->Height(), entry.height);
        EXPECT_EQ(shape->SetCount(), entry.cells);
        EXPECT_EQ(shape->TotalCount(), entry.width * entry.height);
        EXPECT_EQ(shape->Grid(), ExpectedGrid(entry));
        EXPECT_TRUE(shape->UsesMaskPath());
        EXPECT_TRUE(empty.CanPut(*shape));
        for (int x = 0; x < shape->Width(); ++x) {
            for (int y = 0; y < shape->Height(); ++y) {
                // Templates carry occupancy only: even a filled cell has no colour and no item
                // until a caller gives it one.
                EXPECT_EQ(shape->GetPosColor(Vector2Int(x, y)), BlockColor::None);
                EXPECT_EQ(shape->GetExt(x, y).ItemId, 0);
            }
        }
        // The fit table lists exactly the anchors where the fit test succeeds, in scan order.
        const auto& positions = GameConstant::BlockCanPutPositionCached().at(entry.id);
        EXPECT_EQ(static_cast<int>(positions.size()), entry.fits);
        // Recomputed over all 64 anchors, including those where the shape runs off the board, so
        // the table can neither miss a fit nor hold an extra one.
        std::vector<Vector2Int> fitting;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                if (empty.CanPut(*shape, x, y)) fitting.emplace_back(x, y);
            }
        }
        EXPECT_EQ(positions, fitting);
        totalFits += static_cast<int>(positions.size());
    }
    // The sum of the fits column over all 51 shapes.
    EXPECT_EQ(totalFits, 2151);
    EXPECT_EQ(GameConstant::BlockCanPutPositionCached().size(), 51u);
}

// Positions run down a column before moving right, so the index at which x becomes 1 is the number
// of anchors per column: 8 for the single cell, but 4 for id 22, whose height of 5 leaves y 0 to
// 3.
TEST(GameConstant, FitTableOrderStartsColumnByColumn) {
    const auto& table = GameConstant::BlockCanPutPositionCached();
    EXPECT_EQ(table.begin()->first, 1);
    EXPECT_EQ(table.rbegin()->first, 51);
    const auto& single = table.at(1);
    ASSERT_EQ(single.size(), 64u);
    EXPECT_EQ(single[0], Vector2Int(0, 0));
    EXPECT_EQ(single[1], Vector2Int(0, 1));
    EXPECT_EQ(single[8], Vector2Int(1, 0));
    EXPECT_EQ(table.at(13).back(), Vector2Int(5, 5));
    const auto& bar = table.at(22);
    EXPECT_EQ(bar[3], Vector2Int(0, 3));
    EXPECT_EQ(bar[4], Vector2Int(1, 0));
    EXPECT_EQ(bar.back(), Vector2Int(7, 3));
}

TEST(GameConstant, NamedShapesParseToTheirCells) {
    struct Case {
        int id;
        std::vector<Vector2Int> cells;
    };
    // Cells are listed x first, then y, because SetCells collects them in that order and the
    // vectors are compared element by element.
    const Case cases[] = {
        {6, {{0, 0}, {0, 1}, {1, 1}}},          {48, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
        {40, {{0, 0}, {1, 1}, {2, 2}}},         {41, {{0, 0}, {1, 1}, {2, 2}}},
        {10, {{0, 0}, {1, 0}, {1, 1}, {2, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(board_test::SetCells(GameConstant::GetTamselTemplate(c.id, false)->Grid()),
                  c.cells)
            << c.id;
    }
    // Ids 40 and 41 have the same cells yet remain separate templates; the pointers are compared
    // here, not the shapes.
    EXPECT_NE(GameConstant::GetTamselTemplate(40, false),
              GameConstant::GetTamselTemplate(41, false));
}

TEST(GameConstant, UnknownIdsFindNothing) {
    EXPECT_EQ(GameConstant::GetTamselTemplate(52, false), nullptr);
    EXPECT_EQ(GameConstant::GetTamselTemplate(0, true), nullptr);
    EXPECT_EQ(GameConstant::GetTamselTemplate(-3, false), nullptr);
    EXPECT_EQ(GameConstant::GetTamselTemplateCopy(52), nullptr);
    // Starts out pointing at a real template, so the null check below proves that a failed lookup
    // clears the result instead of leaving the old one.
    std::shared_ptr<const BlockDataMapExtra> rst = GameConstant::GetTamselTemplate(1, false);
    EXPECT_FALSE(GameConstant::TryGetTamselTemplate(0, rst));
    EXPECT_EQ(rst, nullptr);
}

TEST(GameConstant, SharedLookupsReturnOneInstanceAndCopiesAreIndependent) {
    const auto shared = GameConstant::GetTamselTemplate(5, false);
    std::shared_ptr<const BlockDataMapExtra> tried;
    EXPECT_TRUE(GameConstant::TryGetTamselTemplate(5, tried));
    // Pointer equality: both ways of looking up must return the one shared instance.
    EXPECT_EQ(tried, shared);
    EXPECT_EQ(GameConstant::GetTamselTemplate(5, false), shared);

    // Passing true asks for a copy, which must differ from the shared instance and from any other
    // copy while holding the same cells.
    const auto first = GameConstant::GetTamselTemplate(5, true);
    auto second = GameConstant::GetTamselTemplateCopy(5);
    EXPECT_NE(first, shared);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Grid(), shared->Grid());
    EXPECT_EQ(second->Grid(), shared->Grid());

    // Id 5 is a single row of three, so clearing row 0 empties this copy. The other copy and the
    // shared template must still count 3, and a fresh lookup must show no item at (1, 0).
    second->ClearRowSet(0);
    second->SetExt(1, 0, BlockGameDataExtra{7});
    EXPECT_TRUE(second->Empty());
    EXPECT_EQ(first->SetCount(), 3);
    EXPECT_EQ(shared->SetCount(), 3);
    EXPECT_EQ(GameConstant::GetTamselTemplate(5, false)->GetExt(1, 0).ItemId, 0);
}

TEST(GameConstant, RandomTemplateIdIsUniformOverTheCatalogue) {
    engine::Random::Shared().Seed(77);
    std::map<int, int> counts;
    // 20400 draws over 51 ids average 400 each. The standard deviation is about 20, so the
    // tolerance of 100 is wide enough for an even spread but catches an id that is clearly
    // favoured or neglected.
    for (int i = 0; i < 51 * 400; ++i)
        ++counts[GameConstant::GetRandomTamselTemplateId()];
    ASSERT_EQ(counts.size(), 51u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 51);
    for (const auto& [id, count] : counts)
        EXPECT_NEAR(count, 400, 100) << id;
    // Reseeding the shared generator must repeat the same id, which ties the draw to that
    // generator and lets callers reproduce a sequence.
    engine::Random::Shared().Seed(77);
    const int again = GameConstant::GetRandomTamselTemplateId();
    engine::Random::Shared().Seed(77);
    EXPECT_EQ(GameConstant::GetRandomTamselTemplateId(), again);
}

TEST(GameConstant, IdListsAndConstantsHoldTheirDesignedValues) {
    const auto& ids = GameConstant::QuorrinTemplateIds;
    EXPECT_EQ(ids.front(), 2);
    EXPECT_EQ(ids.back(), 42);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 0);
    EXPECT_TRUE(std::none_of(ids.begin(), ids.end(), [](int id) { return id >= 43; }));
    // With the ends at 2 and 42 and the list sorted, 41 distinct values mean that every id from 2
    // to 42 is present.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 41u);
    EXPECT_EQ(GameConstant::QuorrinAdventureRevivalBlocks,
              (std::array<int, 10>{1, 2, 3, 4, 5, 6, 9, 15, 27, 28}));
    EXPECT_EQ(GameConstant::AdventureChallengeExpireTime, std::chrono::days(7));
    EXPECT_EQ(GameConstant::GenerateCount, 3);
    EXPECT_EQ(GameConstant::ComboMissResetCount, 3);
    EXPECT_EQ(GameConstant::GameRevivalLimit, 1);
    EXPECT_EQ(GameConstant::FindBestWayTimeout, 60);
    EXPECT_EQ(GameConstant::DeathGenerateTimeout, 100);
    // The numeric values are pinned too, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(GameConstant::WinCondition::Score), 0);
    EXPECT_EQ(static_cast<int>(GameConstant::WinCondition::Collection), 1);
    EXPECT_EQ(GameConstant::RandomBlockColors.front(), BlockColor::Purple);
    EXPECT_EQ(GameConstant::RandomBlockColors.back(), BlockColor::Purple);
    EXPECT_EQ(GameConstant::Blocks().at(2), std::vector<std::string>{"**"});
}

TEST(GameConstant, IntegerMatrixTemplatesAreFortyOneShapesWithDifficulties) {
    const auto& templates = GameConstant::BlockTemplates();
    ASSERT_EQ(templates.size(), 41u);
    EXPECT_FLOAT_EQ(templates.front().Difficulty(), 2.0f);
    EXPECT_FLOAT_EQ(templates.back().Difficulty(), 45.0f);
    // Every matrix turns into a group shape whose bounding box it fills to the edges.
    for (const auto& t : templates) {
        const auto grid = BlockDataMapExtra::IntMatrixToBool(t.Matrix());
        const BlockDataMap shape(grid);
        EXPECT_EQ(BlockDataMap(8, 8).FindCanPutPosition(shape), (std::array<int, 2>{0, 0}));
        EXPECT_GT(shape.SetCount(), 0);
    }
    // Access is by column, then row: (0, 2) and (2, 2) are the bottom corners and (2, 0) is the
    // empty top right one. Swapped indices would show up at (2, 0).
    const auto& ell = templates[34].Matrix();
    EXPECT_EQ(ell.At(0, 2), 1);
    EXPECT_EQ(ell.At(2, 2), 1);
    EXPECT_EQ(ell.At(2, 0), 0);
}

using Rows = std::vector<std::optional<std::string>>;

TEST(TamselTemplateParser, RowsAreSplitByCodePointAndTrimmed) {
    // Each square takes three bytes in UTF-8, so counting bytes would make the row 9 wide instead
    // of 3. Without trimming, the two leading spaces would push the cells to x 2 and 4. The
    // shorter second row ends in an empty cell.
    const auto shape = ParseTamselTemplate(Rows{"  \u25FC\u25FB\u25FC\t", "\u25FB\u25FC"});
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Width(), 3);
    EXPECT_EQ(shape->Height(), 2);
    EXPECT_EQ(board_test::SetCells(shape->Grid()),
              (std::vector<Vector2Int>{{0, 0}, {1, 1}, {2, 0}}));
}

TEST(TamselTemplateParser, WhiteSpaceRowCountsWhileAbsentAndEmptyRowsDoNot) {
    // Of five rows, the absent one and the empty one are dropped, while the row of spaces stays as
    // a blank row. That gives a height of 3 and puts the last row at y = 2.
    const auto shape = ParseTamselTemplate(Rows{"\u25FC", std::nullopt, "", "   ", "\u25FC\u25FC"});
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Height(), 3);
    EXPECT_EQ(shape->Width(), 2);
    EXPECT_EQ(board_test::SetCells(shape->Grid()),
              (std::vector<Vector2Int>{{0, 0}, {0, 2}, {1, 2}}));
}

TEST(TamselTemplateParser, OtherCharactersAreEmptyCellsAndNoCharactersIsNoShape) {
    // The letters still take up cells, so the filled square lands at x = 1.
    const auto shape = ParseTamselTemplate(Rows{"x\u25FCo"});
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(board_test::SetCells(shape->Grid()), (std::vector<Vector2Int>{{1, 0}}));
    EXPECT_EQ(ParseTamselTemplate(Rows{std::nullopt, ""}), nullptr);
    // A row of spaces keeps its place beside other rows, but alone it leaves no characters after
    // trimming, so there is no width and no shape.
    EXPECT_EQ(ParseTamselTemplate(Rows{"  "}), nullptr);
    // These are the first two bytes of a three-byte character; a cut-off sequence throws instead
    // of counting as an empty cell.
    EXPECT_THROW(ParseTamselTemplate(Rows{"\xE2\x97"}), std::invalid_argument);
}

TEST(TamselTemplateParser, MemberNamesAreDecimalIdsAndBadMembersAreSkipped) {
    // Has to be in place before the parse, whose message about the skipped member is checked at
    // the end.
    engine::ScopedLogCapture log;
    // "001" and " 7 " are read as 1 and 7, so the later "1" is a duplicate and the first shape,
    // one cell wide, is kept. Id 9 has no usable rows but stays as an entry with a null shape, so
    // four ids remain: 1, 7, 9 and 10. Callers must therefore expect null values in the map.
    const auto templates = ParseQuorrinJsonTemplate(
        R"({"001": ["\u25FC"], " 7 ": ["\u25FC\u25FC"], "1": ["\u25FC\u25FC\u25FC"],)"
        R"( "9": [null, ""], "10": ["\u25FB\u25FC"]})");
    EXPECT_EQ(templates.size(), 4u);
    EXPECT_EQ(templates.at(1)->Width(), 1);  // the second member for id 1 is skipped
    EXPECT_EQ(templates.at(7)->Width(), 2);
    EXPECT_EQ(templates.at(9), nullptr);
    EXPECT_EQ(templates.at(10)->SetCount(), 1);
    EXPECT_TRUE(log.Contains("skipped template"));
}

TEST(TamselTemplateParser, MalformedTextFailsTheWholeParse) {
    // In order: a top level that is not an object, two names that are not whole numbers, a value
    // that is not an array, a row that is not a string, an id too large for an int, text that
    // breaks off, and a doubled sign.
    const char* bad[] = {"[]",
                         "{\"01x\": []}",
                         "{\"1.0\": []}",
                         "{\"1\": \"\\u25FC\"}",
                         "{\"1\": [1]}",
                         "{\"99999999999\": []}",
                         "{",
                         "{\"+-1\": []}"};
    for (const char* text : bad) {
        EXPECT_ANY_THROW(ParseQuorrinJsonTemplate(text)) << text;
    }
    // A single minus sign is valid, so negative ids parse even though the built-in text has none.
    EXPECT_EQ(ParseQuorrinJsonTemplate("{\"-2\": [\"\\u25FC\"]}").count(-2), 1u);
}

TEST(TamselTemplateParser, BuiltInTextYieldsIdsOneToFiftyOne) {
    const auto templates = ParseQuorrinJsonTemplate(GameConstant::QuorrinTemplateJson());
    ASSERT_EQ(templates.size(), 51u);
    // The map iterates in rising key order, so counting up from 1 proves that no id is missing.
    // The null check matters because the parser can yield entries without a shape.
    int expected = 1;
    for (const auto& [id, shape] : templates) {
        EXPECT_EQ(id, expected++);
        EXPECT_NE(shape, nullptr);
    }
}

}  // namespace
