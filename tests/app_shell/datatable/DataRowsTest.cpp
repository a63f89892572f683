/*
 * Feeds small tab-separated texts to the table reader and checks the typed rows, or the error,
 * that come back. Line splitting and comment lines are handled once for all tables, while each row
 * type turns its own cells into values. Unknown kinds of form or sound read as None and let the
 * row load, but bad numbers, missing cells, repeated ids and empty tables fail the whole table.
 * The error then holds the table name and, where a cell is at fault, its line and column.
 */
#include "app_shell/datatable/DRAdventureLevel.h"
#include "app_shell/datatable/DRAdventureSummary.h"
#include "app_shell/datatable/DRAudio.h"
#include "app_shell/datatable/DRForm.h"
#include "app_shell/datatable/DRTheme.h"
#include "app_shell/datatable/DRTreasure.h"
#include "framework/datatable/DataTableReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Velmora::scripts::DataTables;
using Velmora::scripts::Constant::SoundType;
using Velmora::scripts::Constant::UIFormType;

// The row type supplies its own table name, which is the name found later in the errors.
template <typename Row>
GameFramework::DataTableReadResult<Row> Read(const std::string& text) {
    return GameFramework::ReadDataTable<Row>(Row::TableName, text);
}

// Builds one line of nine cells: id 1, theme 4, the type in column 2, and rest for columns 3 to 8,
// which are path, group, volume, priority, spatial blend and duration.
std::string AudioLine(const std::string& type,
                      const std::string& rest = "a.wav\tSound\t1\t64\t0\t1") {
    return "1\t4\t" + type + "\t" + rest + "\n";
}

TEST(DataTableText, LineEndsCommentsAndEmptyLinesLeaveOnlyTheRows) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text holds the same two rows of seven cells, so one set of checks fits all the line-end
    // styles.
    const Case cases[] = {
        {"LF", "#Id\tName\n1\tSunrise\ta\tb\tc\td\te\n2\tLagoon\ta\tb\tc\td\te\n"},
        {"CR LF", "#Id\tName\r\n1\tSunrise\ta\tb\tc\td\te\r\n2\tLagoon\ta\tb\tc\td\te\r\n"},
        {"CR", "#Id\tName\r1\tSunrise\ta\tb\tc\td\te\r2\tLagoon\ta\tb\tc\td\te\r"},
        {"trailing empty lines",
         "# header\n1\tSunrise\ta\tb\tc\td\te\n\n2\tLagoon\ta\tb\tc\td\te\n\n\n"},
        {"no final line end", "#h\n#h2\n1\tSunrise\ta\tb\tc\td\te\n2\tLagoon\ta\tb\tc\td\te"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = Read<DRTheme>(c.text);
        ASSERT_TRUE(table) << table.Error()->Message();
        ASSERT_EQ(table->Count(), 2);
        EXPECT_EQ(table->GetDataRow(1)->Name(), "Sunrise");
        // This is the last cell of the line, where a carriage return would stay behind if lines
        // were split at line feeds alone.
        EXPECT_EQ(table->GetDataRow(2)->PopScorePrefab(), "e")
            << "no line end left in the last cell";
    }
}

TEST(DataRows, FormKindIsMatchedByExactNameOrNumber) {
    struct Case {
        const char* cell;
        UIFormType expected;
    };
    // Names must match in full and in letter case, so "UIGame" is not taken for the start of a
    // longer name. Numbers are checked against the known kinds: 15 is UIRate, while 16 and -1 give
    // None.
    const Case cases[] = {
        {"UIGameMode", UIFormType::UIGameMode},
        {"uigamemode", UIFormType::None},
        {"UIGAMEMODE", UIFormType::None},
        {"2", UIFormType::UIGameMode},
        {"15", UIFormType::UIRate},
        {"16", UIFormType::None},
        {"-1", UIFormType::None},
        {"  UIRate  ", UIFormType::UIRate},
        {"", UIFormType::None},
        {"UIGame", UIFormType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Only the first four cells are given, so the group, priority and pause checks below see
        // the row's defaults.
        const auto table = Read<DRForm>(std::string("3\t") + c.cell + "\t4\t X.prefab \n");
        ASSERT_TRUE(table) << table.Error()->Message();
        const auto row = table->GetDataRow(3);
        EXPECT_EQ(row->FormType(), c.expected);
        EXPECT_EQ(row->AssetPath(), "X.prefab") << "cells are trimmed of white space";
        EXPECT_EQ(row->ThemeId(), 4);
        EXPECT_EQ(row->Group(), "Default");
        EXPECT_EQ(row->Priority(), 0);
        EXPECT_FALSE(row->PauseCoveredUIForm());
    }
}

TEST(DataRows, AudioKindIsMatchedByNameInAnyCaseOrNumberAndMayBeQuoted) {
    struct Case {
        const char* cell;
        SoundType expected;
    };
    // Unlike form kinds, sound names match in any letter case. The enum's name is Prefect, so
    // "Perfect" finds nothing. Numbers work too, quoted or not, and 35 has no kind.
    const Case cases[] = {
        {"Click", SoundType::Click},     {"click", SoundType::Click},
        {"BGMUSIC", SoundType::BgMusic}, {"\"Prefect\"", SoundType::Prefect},
        {"Perfect", SoundType::None},    {"24", SoundType::Prefect},
        {"\"31\"", SoundType::BgMusic},  {"35", SoundType::None},
        {"", SoundType::None},           {"Combo1", SoundType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto table = Read<DRAudio>(AudioLine(c.cell));
        ASSERT_TRUE(table) << table.Error()->Message();
        EXPECT_EQ(table->GetDataRow(1)->SoundType(), c.expected);
    }
}

TEST(DataRows, AudioCellsLoseTheirQuotesAndPathAndGroupTheirSpaces) {
    // Quotes come off every cell, the numeric ones included. Path and group also lose the spaces
    // that stood inside their quotes.
    const auto table = Read<DRAudio>(
        "\"7\"\t\"2\"\t\"Click\"\t\" Assets/Velmora/Sounds/Click.wav \"\t\" Sound \"\t\"0.8\"\t"
        "\"40\"\t\"0.25\"\t\"0.07\"\n");
    ASSERT_TRUE(table) << table.Error()->Message();
    const auto row = table->GetDataRow(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ThemeId(), 2);
    EXPECT_EQ(row->AssetPath(), "Assets/Velmora/Sounds/Click.wav");
    EXPECT_EQ(row->SoundGroup(), "Sound");
    EXPECT_FLOAT_EQ(row->Volume(), 0.8f);
    EXPECT_EQ(row->Priority(), 40);
    EXPECT_FLOAT_EQ(row->SpatialBlend(), 0.25f);
    EXPECT_FLOAT_EQ(row->Duration(), 0.07f);
    EXPECT_EQ(DRAudio{}.Priority(), 64) << "a fresh row's priority";
}

TEST(DataRows, BadNumbersAndShortRowsFailTheTableNamingTheCell) {
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        // Columns are counted from 0, so the ninth cell, Duration, is column 8; -1 marks a row
        // that loads.
        int failingColumn;  // when it does not load
        int themeId = 4;    // when it loads
        int priority = 64;
    };
    // An empty number cell is an error and not a zero, and decimals need a point, so "0,5" fails.
    // With only eight cells the error names column 8, the first one missing.
    const Case cases[] = {
        {"good row", AudioLine("Click", "a.wav\tSound\t1\t40\t0\t1"), true, -1, 4, 40},
        {"letters in Priority", AudioLine("Click", "a.wav\tSound\t1\tloud\t0\t1"), false, 6},
        {"letters in ThemeId", "1\tx\tClick\ta.wav\tSound\t1\t64\t0\t1\n", false, 1},
        {"empty ThemeId", "1\t\tClick\ta.wav\tSound\t1\t64\t0\t1\n", false, 1},
        {"letters in Id", "one\t4\tClick\ta.wav\tSound\t1\t64\t0\t1\n", false, 0},
        {"letters in Volume", AudioLine("Click", "a.wav\tSound\tloud\t64\t0\t1"), false, 5, 0, 0},
        {"empty Duration", AudioLine("Click", "a.wav\tSound\t1\t64\t0\t"), false, 8, 0, 0},
        {"comma decimal", AudioLine("Click", "a.wav\tSound\t0,5\t64\t0\t1"), false, 5, 0, 0},
        {"eight cells", AudioLine("Click", "a.wav\tSound\t1\t64\t0"), false, 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = Read<DRAudio>(c.text);
        ASSERT_EQ(static_cast<bool>(table), c.loads);
        if (c.loads) {
            const auto row = table->GetAllDataRows().front();
            EXPECT_EQ(row.ThemeId(), c.themeId);
            EXPECT_EQ(row.Priority(), c.priority);
            continue;
        }
        EXPECT_EQ(table.Error()->TableName, "Audio");
        // Lines are counted from 1, unlike columns.
        EXPECT_EQ(table.Error()->Line, 1);
        EXPECT_EQ(table.Error()->Column, c.failingColumn);
    }
    const auto treasure = Read<DRTreasure>("401\t4\tthree\tA\tB\n");
    ASSERT_FALSE(treasure);
    // The third cell, "three", is column 2, and the message gives the column's name beside its
    // number.
    EXPECT_EQ(treasure.Error()->Message(),
              "Data table \"Treasure\" line 1, column 2 (ItemId): 'three' is not an integer");
    const auto form = Read<DRForm>("1\tUIRate\n");
    ASSERT_FALSE(form) << "a Form row needs four cells";
    EXPECT_EQ(form.Error()->Column, 2);
}

// Every table the game reads needs rows: an empty one (or one of comments only) fails to load
// by name instead of leaving the screen, pool or sound list behind it with nothing.
TEST(DataRows, EmptyTablesFailToLoad) {
    // A generic lambda, because every row type gives a different result type. A failed ASSERT
    // leaves only the lambda, so the remaining tables are still checked.
    const auto check = [](const auto& table, std::string_view name) {
        SCOPED_TRACE(std::string(name));
        ASSERT_FALSE(table);
        EXPECT_EQ(table.Error()->TableName, name);
        EXPECT_EQ(table.Error()->Reason, "the table has no rows");
    };
    for (const std::string text : {"", "# Id\tName\n\n"}) {
        SCOPED_TRACE(text);
        check(Read<DRTheme>(text), "Theme");
        check(Read<DRForm>(text), "Form");
        check(Read<DRAudio>(text), "Audio");
        check(Read<DRTreasure>(text), "Treasure");
        check(Read<DRAdventureSummary>(text), "AdventureSummary");
        check(Read<DRAdventureLevel>(text), "AdventureLevel");
    }
}

// The cells within a row differ from one another, so two swapped columns would show up as a wrong
// value.
TEST(DataRows, EveryRowTypeReadsItsColumnsInOrder) {
    const auto treasure = Read<DRTreasure>("401\t4\t3\tA.spriteatlas[treasure_3]\tA[x_attach]\n");
    ASSERT_TRUE(treasure);
    const auto t = *treasure->GetDataRow(401);
    EXPECT_EQ(std::vector<int>({t.ThemeId(), t.ItemId()}), std::vector<int>({4, 3}));
    EXPECT_EQ(t.SpriteAsset(), "A.spriteatlas[treasure_3]");
    EXPECT_EQ(t.AttachSpriteAsset(), "A[x_attach]");

    const auto theme = Read<DRTheme>("4\tTwilight\tthumb\tbg\tcell\tblock\tpop\n");
    ASSERT_TRUE(theme);
    const auto th = *theme->GetDataRow(4);
    EXPECT_EQ(
        std::vector<std::string>({th.Name(), th.ThumbImageAsset(), th.BackgroundImage(),
                                  th.GameCellUnderPrefab(), th.BlockPrefab(), th.PopScorePrefab()}),
        std::vector<std::string>({"Twilight", "thumb", "bg", "cell", "block", "pop"}));

    const auto level = Read<DRAdventureLevel>("203\t2\t3\tTide 3\tpanel_1.png\tnote\n");
    ASSERT_TRUE(level);
    const auto l = *level->GetDataRow(203);
    EXPECT_EQ(std::vector<int>({l.AdventureId(), l.Level()}), std::vector<int>({2, 3}));
    EXPECT_EQ(l.Description(), "Tide 3");
    EXPECT_EQ(l.ImageAssetPath(), "panel_1.png");
}

TEST(DataRows, CommentBackslashNBecomesALineBreak) {
    struct Case {
        const char* cell;
        const char* expected;
    };
    // The cell holds a backslash and an n as two characters, which become one line break.
    // Backslashes do not escape each other: in two backslashes and an n, the second pairs with the
    // n and the first stays. A backslash with no n after it is kept.
    const Case cases[] = {
        {"Level 3\\nEmber Trail", "Level 3\nEmber Trail"},
        {"a\\n\\nb", "a\n\nb"},
        {"\\n", "\n"},
        {"ends in a backslash\\", "ends in a backslash\\"},
        {"\\\\n", "\\\n"},
        {"no break", "no break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto table =
            Read<DRAdventureLevel>(std::string("1\t1\t1\tx\tp.png\t") + c.cell + "\n");
        ASSERT_TRUE(table) << table.Error()->Message();
        EXPECT_EQ(table->GetDataRow(1)->Comment(), c.expected);
    }
}

TEST(DataRows, AdventureSummaryLevelFilePath) {
    // A row that was not read from a table already has a prefix. The file path is the prefix, then
    // "/level_", the number and ".json".
    EXPECT_EQ(DRAdventureSummary{}.ConfigAssetPathPrefix(),
              "Assets/Velmora/Adventure/config/LevelConfig96");
    EXPECT_EQ(DRAdventureSummary{}.GetConfigAssetPath(7),
              "Assets/Velmora/Adventure/config/LevelConfig96/level_7.json");

    // Row 3 ends in an empty cell, which is present and so replaces the built-in prefix with
    // nothing.
    const auto table = Read<DRAdventureSummary>(
        "2\t12\tTidal Steps\tAssets/Velmora/Adventure/adventure_2/cover.png\tcfg/Tide\n"
        "3\t9\tEmpty prefix\tcover.png\t\n");
    ASSERT_TRUE(table);
    const auto row = *table->GetDataRow(2);
    EXPECT_EQ(row.MaxLevel(), 12);
    EXPECT_EQ(row.Title(), "Tidal Steps");
    EXPECT_EQ(row.CoverAssetPath(), "Assets/Velmora/Adventure/adventure_2/cover.png");
    EXPECT_EQ(row.GetConfigAssetPath(12), "cfg/Tide/level_12.json");
    EXPECT_EQ(table->GetDataRow(3)->ConfigAssetPathPrefix(), "") << "the column's value wins";
}

TEST(DataRows, ADuplicateIdFailsNamingTableAndId) {
    const auto table = Read<DRTreasure>("101\t1\t1\ta\tb\n102\t1\t2\ta\tb\n101\t1\t3\ta\tb\n");
    ASSERT_FALSE(table);
    EXPECT_EQ(table.Error()->TableName, "Treasure");
    EXPECT_EQ(table.Error()->Line, 3);
    EXPECT_NE(table.Error()->Message().find("id 101"), std::string::npos)
        << table.Error()->Message();
}

}  // namespace
