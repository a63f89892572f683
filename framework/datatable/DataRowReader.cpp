/*
 * Turns the cells of one row into typed values and keeps the first failure. The text is split
 * once, on construction; the typed reads then go through TrimmedCell to Cell, which checks the
 * range, and parse what comes back. A failed read still returns a default, so a row type can read
 * all its fields in a line and the error can be checked once at the end.
 */
#include "framework/datatable/DataRowReader.h"

#include "engine/core/Log.h"
#include "framework/datatable/DataTableExtension.h"

#include <fmt/format.h>

namespace GameFramework {

// Cells are stored untrimmed and trimmed on each read, so SetTrimCharacters affects the reads that
// follow it.
DataRowReader::DataRowReader(std::string_view tableName, int line, std::string_view rowText)
    : tableName_(tableName),
      line_(line),
      cells_(DataTableExtension::SplitCells(rowText)),
      trim_(DataTableExtension::WhiteSpace) {}

void DataRowReader::SetTrimCharacters(std::string_view characters) {
    // Not inline: g++ 12 reports a false overlap in the inlined assignment at -O2.
    trim_ = std::string(characters);
}

std::optional<std::string_view> DataRowReader::Cell(int column, std::string_view field) {
    if (column < 0 || column >= CellCount()) {
        Fail(column, field,
             fmt::format("too few cells: the row has {0}, column {1} is needed", CellCount(),
                         column));
        return std::nullopt;
    }
    return cells_[static_cast<std::size_t>(column)];
}

std::optional<std::string_view> DataRowReader::TrimmedCell(int column, std::string_view field) {
    const auto cell = Cell(column, field);
    if (!cell) return std::nullopt;
    return DataTableExtension::Trim(*cell, trim_);
}

int DataRowReader::ReadInt(int column, std::string_view field) {
    const auto cell = TrimmedCell(column, field);
    // Cell has already recorded the error, so this 0 is only a filler in a row that fails anyway.
    if (!cell) return 0;
    if (const auto value = DataTableExtension::TryParseInt(*cell)) return *value;
    // When the trim characters are quotes, white space can remain inside them, so a quoted blank
    // counts as empty here and gives no warning.
    const auto shown = DataTableExtension::TrimWhiteSpace(*cell);
    if (!shown.empty()) {
        engine::Log::Warning(
            "Data table \"{0}\" line {1}, column {2} ({3}): '{4}' is not an integer, read as 0",
            tableName_, line_, column, field, shown);
    }
    return 0;
}

int DataRowReader::ReadRequiredInt(int column, std::string_view field) {
    const auto cell = TrimmedCell(column, field);
    if (!cell) return 0;
    if (const auto value = DataTableExtension::TryParseInt(*cell)) return *value;
    const auto shown = DataTableExtension::TrimWhiteSpace(*cell);
    Fail(column, field,
         shown.empty() ? std::string("the cell is empty")
                       : fmt::format("'{0}' is not an integer", shown));
    return 0;
}

float DataRowReader::ReadFloat(int column, std::string_view field) {
    const auto cell = TrimmedCell(column, field);
    if (!cell) return 0.0f;
    // An empty cell fails here too, unlike in ReadInt.
    if (const auto value = DataTableExtension::ParseFloat(*cell)) return *value;
    Fail(column, field,
         fmt::format("'{0}' is not a number", DataTableExtension::TrimWhiteSpace(*cell)));
    return 0.0f;
}

std::string DataRowReader::ReadString(int column, std::string_view field) {
    // A missing cell and an empty one both give an empty string; only the missing one records an
    // error.
    return std::string(TrimmedCell(column, field).value_or(std::string_view{}));
}

bool DataRowReader::Fail(int column, std::string_view field, std::string reason) {
    // In a row cut short at column 3, the reads of columns 4 and 5 fail as well, but the report
    // stays on column 3, where the trouble began.
    if (!error_) {
        error_ = DataTableError{tableName_, line_, column, std::string(field), std::move(reason)};
    }
    return false;
}

}  // namespace GameFramework
