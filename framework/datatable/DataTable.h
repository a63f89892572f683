#pragma once

#include "framework/datatable/DataRowReader.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameFramework {

// What a row type offers the reader: its key (column 0 of its line) and the parsing of its
// cells, answering false when the row cannot be read.
template <typename T>
concept DataRowType = std::default_initializable<T> && std::copy_constructible<T> &&
    requires(T row, const T& readOnly, DataRowReader& reader) {
    { readOnly.Id() } -> std::convertible_to<int>;
    { row.ParseDataRow(reader) } -> std::same_as<bool>;
};

// A loaded table: its rows in the order of the text, looked up by id or by a condition.
template <DataRowType T>
class DataTable {
  public:
    explicit DataTable(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    int Count() const { return static_cast<int>(rows_.size()); }

    // Adds a row; false (and no change) when its id is already taken.
    bool AddDataRow(T row) {
        const int id = row.Id();
        if (byId_.contains(id)) return false;
        byId_.emplace(id, rows_.size());
        rows_.push_back(std::move(row));
        return true;
    }

    bool HasDataRow(int id) const { return byId_.contains(id); }

    std::optional<T> GetDataRow(int id) const {
        const auto it = byId_.find(id);
        if (it == byId_.end()) return std::nullopt;
        return rows_[it->second];
    }

    // The first row, in table order, for which the condition holds.
    template <std::predicate<const T&> Condition>
    std::optional<T> GetDataRow(Condition condition) const {
        for (const auto& row : rows_) {
            if (condition(row)) return row;
        }
        return std::nullopt;
    }

    // Every row for which the condition holds, in table order.
    template <std::predicate<const T&> Condition>
    std::vector<T> GetDataRows(Condition condition) const {
        std::vector<T> found;
        for (const auto& row : rows_) {
            if (condition(row)) found.push_back(row);
        }
        return found;
    }

    std::span<const T> GetAllDataRows() const { return rows_; }

  private:
    std::string name_;
    std::vector<T> rows_;
    std::unordered_map<int, std::size_t> byId_;
};

}  // namespace GameFramework
