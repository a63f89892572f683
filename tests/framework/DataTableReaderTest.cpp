/*
 * Feeds literal texts to ReadDataTable and checks the table or the error that comes out. A row
 * type takes its cells from a DataRowReader by column number, and the first bad row fails the
 * whole table with its line, column and field. The result is tested like a bool: on success it
 * leads to the rows, on failure to the error, whose message is logged too. The sample row types
 * cover ordinary cells, a refusal without a reason, quoted cells and a check over all rows.
 */
#include "framework/datatable/DataTableReader.h"

#include "framework/datatable/DataTableExtension.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

using GameFramework::DataRowReader;
using GameFramework::ReadDataTable;

namespace {

// A row of every cell kind: Id, Name (string), Count (int, never negative), Scale (float).
struct SampleRow {
    int id = 0;
    std::string name;
    int count = 0;
    float scale = 0;

    int Id() const { return id; }
    bool ParseDataRow(DataRowReader& row) {
        id = row.ReadInt(0, "Id");
        name = row.ReadString(1, "Name");
        count = row.ReadInt(2, "Count");
        scale = row.ReadFloat(3, "Scale");
        // Fail records the place and the reason and gives the false that refuses the row. Cell
        // errors need no check here: the reader has noted them, so a Scale of "big" fails the
        // table although this method returns true.
        if (count < 0) return row.Fail(2, "Count", "must not be negative");
        return true;
    }
};

// Answers false without saying why, as a careless row type might.
struct RefusingRow {
    int id = 0;
    int Id() const { return id; }
    bool ParseDataRow(DataRowReader& row) {
        id = row.ReadInt(0, "Id");
        // An id of 0 is refused with nothing recorded in the reader, which leaves the table reader
        // to fail the row on the return value alone.
        return id != 0;
    }
};

// Cells trimmed of quotes rather than white space; the path is then trimmed of white space too.
struct QuotedRow {
    int id = 0;
    std::string path;
    std::string label;
    float volume = 0;
    int Id() const { return id; }
    bool ParseDataRow(DataRowReader& row) {
        // Set before the first read because the Id cell may be quoted as well.
        row.SetTrimCharacters(GameFramework::DataTableExtension::DataTrimSeparators);
        id = row.ReadInt(0, "Id");
        // Two trims in turn: the reader takes off the quotes, then this call removes the blanks
        // that stood inside them. Label gets just the first trim and so keeps its blanks.
        path = std::string(
            GameFramework::DataTableExtension::TrimWhiteSpace(row.ReadString(1, "Path")));
        label = row.ReadString(2, "Label");
        volume = row.ReadFloat(3, "Volume");
        return true;
    }
};

// Refuses a table whose ids do not start at 1.
struct CheckedRow : SampleRow {
    // Gets the rows of the whole table once they are parsed. A text refuses the table, nullopt
    // accepts it. The empty test comes first because front() on an empty span is undefined.
    static std::optional<std::string> ValidateDataTable(std::span<const CheckedRow> rows) {
        if (!rows.empty() && rows.front().id != 1) return "the first id must be 1";
        return std::nullopt;
    }
};

}  // namespace

// The text mixes "\n", "\r\n" and a lone "\r". The lone one ends row 2, so the note after it
// starts a line of its own and is skipped as a comment instead of being read as part of the row.
TEST(DataTableReader, SkipsCommentsAndEmptyLinesWithEveryLineEnd) {
    const std::string text =
        "#Id\tName\tCount\tScale\n"
        "1\tone\t10\t0.5\r\n"
        "\r\n"
        "2\t two \t20\t1\r"
        "# a note between rows\n"
        "3\tthree\t30\t1.5\textra cells are ignored\n"
        "\n";
    const auto table = ReadDataTable<SampleRow>("Sample", text);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Count(), 3);
    const auto rows = table->GetAllDataRows();
    EXPECT_EQ(rows[0].name, "one");
    EXPECT_EQ(rows[1].name, "two");
    EXPECT_EQ(rows[1].count, 20);
    EXPECT_FLOAT_EQ(rows[2].scale, 1.5f);
    EXPECT_EQ(table->Name(), "Sample");
}

TEST(DataTableReader, ByteOrderMarkDoesNotHideTheHeaderComment) {
    // Were the three mark bytes kept, the first line would not start with '#'. It would be read as
    // a row, and its two cells would fail the table.
    const auto table = ReadDataTable<SampleRow>("Sample", "\xEF\xBB\xBF#Id\tName\n4\tfour\t1\t2\n");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->HasDataRow(4));
}

TEST(DataTableReader, BadRowsFailTheTableNamingLineColumnAndField) {
    struct Case {
        std::string what;
        std::string text;
        // Lines count from 1 and columns from 0, the same numbers that the row types pass to the
        // reader.
        int line;
        int column;
        std::string field;
        std::string reason;
    };
    // The white-space line is one blank cell: Id reads it as 0 without an error, then Name asks
    // for column 1, which is not there. A repeated id is found after the row has parsed and is
    // reported against column 0, "Id".
    const Case cases[] = {
        {"too few cells", "1\ta\t2\n", 1, 3, "Scale", "too few cells: the row has 3, column 3"},
        {"a float cell of letters", "# h\n1\ta\t1\t1\n2\tb\t2\tbig\n", 3, 3, "Scale",
         "'big' is not a number"},
        {"CR-only line ends count lines", "1\ta\t1\t1\r2\tb\t2\tx\r", 2, 3, "Scale",
         "'x' is not a number"},
        {"a white-space line is a row", "1\ta\t1\t1\n   \n", 2, 1, "Name", "too few cells"},
        {"an id used twice", "1\ta\t1\t1\n1\tb\t2\t2\n", 2, 0, "Id", "id 1 is used twice"},
        {"a row's own rule", "1\ta\t-4\t1\n", 1, 2, "Count", "must not be negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ScopedLogCapture log;
        const auto table = ReadDataTable<SampleRow>("Sample", c.text);
        ASSERT_FALSE(table);
        const auto& error = *table.Error();
        EXPECT_EQ(error.TableName, "Sample");
        EXPECT_EQ(error.Line, c.line);
        EXPECT_EQ(error.Column, c.column);
        EXPECT_EQ(error.Field, c.field);
        EXPECT_NE(error.Reason.find(c.reason), std::string::npos) << error.Reason;
        EXPECT_TRUE(log.Contains(error.Message()));
        // Asking a failed result for its table throws instead of handing out an empty one.
        EXPECT_THROW((void)table.Table(), std::logic_error);
    }
}

TEST(DataTableReader, ErrorMessageShowsWhereTheCellIs) {
    engine::ScopedLogCapture log;
    const auto table = ReadDataTable<SampleRow>("Sample", "1\ta\t1\t1\n2\tb\t2\tbig\n");
    ASSERT_FALSE(table);
    EXPECT_EQ(table.Error()->Message(),
              "Data table \"Sample\" line 2, column 3 (Scale): 'big' is not a number");
}

TEST(DataTableReader, RowThatRefusesWithoutReasonStillFailsTheTable) {
    engine::ScopedLogCapture log;
    const auto table = ReadDataTable<RefusingRow>("Refusing", "5\n0\n");
    ASSERT_FALSE(table);
    EXPECT_EQ(table.Error()->Line, 2);
}

TEST(DataTableReader, IntegerCellOfLettersReadsAsZeroAndIsLogged) {
    engine::ScopedLogCapture log;
    // Integer cells are lenient where float cells are strict: "many" becomes 0 with a warning, and
    // the empty cell between two tabs in row 2 becomes 0 in silence. Neither fails the table.
    const auto table = ReadDataTable<SampleRow>("Sample", "1\ta\tmany\t1\n2\tb\t\t1\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetDataRow(1)->count, 0);
    EXPECT_EQ(table->GetDataRow(2)->count, 0);
    EXPECT_TRUE(log.Contains("line 1, column 2 (Count): 'many' is not an integer"));
    EXPECT_EQ(log.Lines().size(), 1u) << "an empty integer cell is not worth a warning";
}

TEST(DataTableReader, QuoteTrimmedCellsKeepTheirInnerText) {
    // Row 1 quotes all its cells. Row 2 leaves some bare, and its last cell " 1" still reads as a
    // number although its leading blank is not trimmed.
    const auto table = ReadDataTable<QuotedRow>(
        "Quoted", "\"1\"\t\" Sounds/click.wav \"\t\" Ok \"\t\"0.75\"\n2\t\"a\"\t b \t 1\n");
    ASSERT_TRUE(table);
    const auto quoted = table->GetDataRow(1);
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->path, "Sounds/click.wav");
    EXPECT_EQ(quoted->label, " Ok ");
    EXPECT_FLOAT_EQ(quoted->volume, 0.75f);
    EXPECT_EQ(table->GetDataRow(2)->label, " b ") << "white space stays when quotes are trimmed";
    EXPECT_FLOAT_EQ(table->GetDataRow(2)->volume, 1.0f);
}

TEST(DataTableReader, RowsAreFoundByIdByConditionAndInTableOrder) {
    // The ids 7, 3, 5 are out of order on purpose of the last check: sorting by id would give 3,
    // 5, 7, so the two orders can be told apart.
    const auto table = ReadDataTable<SampleRow>("Sample", "7\ta\t1\t1\n3\tb\t2\t1\n5\tc\t2\t1\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetDataRow(3)->name, "b");
    EXPECT_EQ(table->GetDataRow(4), std::nullopt);
    EXPECT_FALSE(table->HasDataRow(4));

    const auto countTwo = [](const SampleRow& row) { return row.count == 2; };
    // Rows 3 and 5 both match; the single lookup gives the first in table order.
    EXPECT_EQ(table->GetDataRow(countTwo)->id, 3);
    const auto twos = table->GetDataRows(countTwo);
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[1].id, 5);
    EXPECT_EQ(table->GetDataRow([](const SampleRow& row) { return row.count > 5; }), std::nullopt);

    std::vector<int> order;
    for (const auto& row : table->GetAllDataRows())
        order.push_back(row.id);
    EXPECT_EQ(order, (std::vector<int>{7, 3, 5}));
}

TEST(DataTableReader, WholeTableCheckOfTheRowTypeFailsTheLoad) {
    engine::ScopedLogCapture log;
    EXPECT_TRUE((ReadDataTable<CheckedRow>("Checked", "1\ta\t1\t1\n2\tb\t1\t1\n")));
    const auto table = ReadDataTable<CheckedRow>("Checked", "2\ta\t1\t1\n");
    ASSERT_FALSE(table);
    // A whole-table error belongs to no row, so the message goes from the table name straight to
    // the reason, with no line or column.
    EXPECT_EQ(table.Error()->Message(), "Data table \"Checked\": the first id must be 1");
}

TEST(DataTableReader, MissingFileIsAFailureNotACrash) {
    engine::ScopedLogCapture log;
    const auto missing = std::filesystem::temp_directory_path() / "no-such-table-here.txt";
    const auto table = GameFramework::ReadDataTableFile<SampleRow>("Sample", missing);
    ASSERT_FALSE(table);
    EXPECT_NE(table.Error()->Reason.find("cannot read"), std::string::npos);
}
