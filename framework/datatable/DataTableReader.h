#pragma once

#include "framework/datatable/DataRowReader.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/DataTableError.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace GameFramework {

// One line of a table text that holds a row, numbered from 1 as an editor shows it.
struct DataTableTextLine {
    int Number = 0;
    std::string_view Text;
};

// The row lines of a table text: lines end with LF, CR or CR LF; empty lines and lines whose
// first character is '#' are left out; a leading UTF-8 byte-order mark is ignored.
std::vector<DataTableTextLine> SplitDataTableText(std::string_view text);

// Logs the failure of a table load as an error and hands it back.
DataTableError ReportDataTableFailure(DataTableError error);

// A row type may check its table as a whole once every row has been read (bands that are too
// small, ids that must be consecutive, ...); a message fails the load.
template <typename T>
concept DataTableChecked = DataRowType<T> && requires(std::span<const T> rows) {
    { T::ValidateDataTable(rows) } -> std::convertible_to<std::optional<std::string>>;
};

// A row type whose table the game cannot run without rows says so; an empty table of it then
// fails to load instead of leaving a screen, a pool or a sound list with nothing in it.
template <typename T>
concept DataTableNeedsRows = DataRowType<T> && T::RequiresRows;

// A loaded table, or why it could not be loaded.
template <DataRowType T>
class DataTableReadResult {
  public:
    DataTableReadResult(DataTable<T> table) : value_(std::move(table)) {}
    DataTableReadResult(DataTableError error) : value_(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<DataTable<T>>(value_); }

    const DataTable<T>& Table() const& {
        ThrowIfFailed();
        return std::get<DataTable<T>>(value_);
    }
    DataTable<T>&& Table() && {
        ThrowIfFailed();
        return std::get<DataTable<T>>(std::move(value_));
    }
    const DataTable<T>& operator*() const& { return Table(); }
    const DataTable<T>* operator->() const { return &Table(); }

    // The failure; nothing when the table loaded.
    const DataTableError* Error() const { return std::get_if<DataTableError>(&value_); }

  private:
    void ThrowIfFailed() const {
        if (const auto* error = Error()) {
            throw std::logic_error("DataTableReadResult - no table: " + error->Message());
        }
    }

    std::variant<DataTable<T>, DataTableError> value_;
};

// Reads a whole table text. Any row that fails fails the table: a partly loaded table would
// leave screens, sounds or block weights silently missing.
template <DataRowType T>
DataTableReadResult<T> ReadDataTable(std::string_view name, std::string_view text) {
    DataTable<T> table{std::string(name)};
    for (const auto& line : SplitDataTableText(text)) {
        DataRowReader reader(name, line.Number, line.Text);
        T row{};
        const bool parsed = row.ParseDataRow(reader);
        if (reader.HasError()) return ReportDataTableFailure(*reader.Error());
        if (!parsed) {
            return ReportDataTableFailure(
                {std::string(name), line.Number, -1, {}, "the row could not be read"});
        }
        const int id = row.Id();
        if (!table.AddDataRow(std::move(row))) {
            return ReportDataTableFailure({std::string(name), line.Number, 0, "Id",
                                           "id " + std::to_string(id) + " is used twice"});
        }
    }
    if constexpr (DataTableNeedsRows<T>) {
        if (table.Count() == 0)
            return ReportDataTableFailure({std::string(name), 0, -1, {}, "the table has no rows"});
    }
    if constexpr (DataTableChecked<T>) {
        if (std::optional<std::string> problem = T::ValidateDataTable(table.GetAllDataRows())) {
            return ReportDataTableFailure({std::string(name), 0, -1, {}, std::move(*problem)});
        }
    }
    return table;
}

// The file's text as bytes, or the failure to read it (missing, unreadable).
std::variant<std::string, DataTableError> ReadDataTableText(std::string_view name,
                                                            const std::filesystem::path& file);

template <DataRowType T>
DataTableReadResult<T> ReadDataTableFile(std::string_view name, const std::filesystem::path& file) {
    auto text = ReadDataTableText(name, file);
    if (auto* error = std::get_if<DataTableError>(&text)) return std::move(*error);
    return ReadDataTable<T>(name, std::get<std::string>(text));
}

}  // namespace GameFramework
