#pragma once

#include "framework/datatable/DataTableError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

// The cells of one table row, handed to a row type's ParseDataRow. Every read names its
// column and field so that a bad cell is reported where it is; a read past the last cell
// records "too few cells" and gives a default, so a row can never read out of range, and a
// row with any recorded error fails even if its ParseDataRow forgot to say so.
class DataRowReader {
  public:
    // Borrows rowText: the text must outlive the reader.
    DataRowReader(std::string_view tableName, int line, std::string_view rowText);

    std::string_view TableName() const { return tableName_; }
    int Line() const { return line_; }
    int CellCount() const { return static_cast<int>(cells_.size()); }

    // The cell as written, untrimmed; nothing (and an error) past the last cell.
    std::optional<std::string_view> Cell(int column, std::string_view field);

    // Cells are trimmed of white space before use; a table that quotes its cells trims the
    // quotes instead. Numbers may still be surrounded by white space.
    void SetTrimCharacters(std::string_view characters);

    // Integer cell: not an integer reads as 0 (logged as a warning when the cell is not empty).
    int ReadInt(int column, std::string_view field);
    // Integer cell that must hold one: empty or not an integer fails the row (a count, an id
    // or a theme read as 0 would point the game at the wrong thing without a word).
    int ReadRequiredInt(int column, std::string_view field);
    // Float cell: not a number fails the row.
    float ReadFloat(int column, std::string_view field);
    // String cell, trimmed.
    std::string ReadString(int column, std::string_view field);

    // Records a failure of this row (the first one is kept) and returns false, so a row type
    // can write `return row.Fail(...)`.
    bool Fail(int column, std::string_view field, std::string reason);

    bool HasError() const { return error_.has_value(); }
    const std::optional<DataTableError>& Error() const { return error_; }

  private:
    std::optional<std::string_view> TrimmedCell(int column, std::string_view field);

    std::string tableName_;
    int line_;
    std::vector<std::string_view> cells_;
    std::string trim_;
    std::optional<DataTableError> error_;
};

}  // namespace GameFramework
