#pragma once

#include "framework/base/UserData.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/DataTableError.h"
#include "framework/datatable/DataTableReader.h"
#include "framework/events/EventBus.h"
#include "framework/resource/ResourceManager.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace GameFramework {

// A row type that knows the name of its table ("Form" for DRForm).
template <typename T>
concept NamedDataRowType = DataRowType<T> && requires {
    { T::TableName } -> std::convertible_to<std::string_view>;
};

struct LoadDataTableCallbacks {
    std::function<void(const std::string& tableName, const std::string& assetName,
                       const UserData& userData)>
        Success;
    std::function<void(const std::string& tableName, const std::string& assetName,
                       const std::string& errorMessage, const UserData& userData)>
        Failure;
};

// The game's data tables, one per row type. A table is read from a text asset through the
// resource manager; the outcome reaches the caller from the main-thread queue after
// LoadDataTable has returned: the callback first, then LoadDataTableSuccessEventArgs or
// LoadDataTableFailureEventArgs on the bus. A table either loads whole or not at all: a row
// that fails, or an id used twice, fails the load with a message naming the table and the
// place, and leaves the table that was there before (if any) as it was.
//
// Tables are shared, immutable and replaced whole by a later load of the same row type, so a
// table taken with GetDataTable stays valid (and unchanged) for as long as it is held.
//
// Main thread only. The resource manager and the bus must outlive it.
class DataTableManager {
  public:
    DataTableManager(ResourceManager& resources, EventBus& bus);
    ~DataTableManager();
    DataTableManager(const DataTableManager&) = delete;
    DataTableManager& operator=(const DataTableManager&) = delete;

    template <DataRowType T>
    void LoadDataTable(std::string tableName, std::string assetName,
                       LoadDataTableCallbacks callbacks = {}, UserData userData = {}) {
        std::string name = tableName;
        StartLoad(
            std::move(tableName), std::move(assetName),
            [this, name = std::move(name)](std::string_view text) -> std::optional<DataTableError> {
                auto result = ReadDataTable<T>(name, text);
                if (const DataTableError* error = result.Error()) return *error;
                Store(std::type_index(typeid(T)), name,
                      std::make_shared<const DataTable<T>>(std::move(result).Table()));
                return std::nullopt;
            },
            std::move(callbacks), std::move(userData));
    }

    // The row type's own table name.
    template <NamedDataRowType T>
    void LoadDataTable(std::string assetName, LoadDataTableCallbacks callbacks = {},
                       UserData userData = {}) {
        LoadDataTable<T>(std::string(T::TableName), std::move(assetName), std::move(callbacks),
                         std::move(userData));
    }

    template <DataRowType T>
    bool HasDataTable() const {
        return tables_.contains(std::type_index(typeid(T)));
    }
    bool HasDataTable(std::string_view tableName) const;

    // None until a load of that row type has succeeded.
    template <DataRowType T>
    std::shared_ptr<const DataTable<T>> GetDataTable() const {
        const auto found = tables_.find(std::type_index(typeid(T)));
        if (found == tables_.end()) return nullptr;
        return std::static_pointer_cast<const DataTable<T>>(found->second.table);
    }

    // Lookups answer none (or nothing) when the table is not loaded.
    template <DataRowType T>
    std::optional<T> GetDataRow(int id) const {
        const auto table = GetDataTable<T>();
        return table ? table->GetDataRow(id) : std::nullopt;
    }
    template <DataRowType T, std::predicate<const T&> Condition>
    std::optional<T> GetDataRow(Condition condition) const {
        const auto table = GetDataTable<T>();
        return table ? table->GetDataRow(std::move(condition)) : std::nullopt;
    }
    template <DataRowType T, std::predicate<const T&> Condition>
    std::vector<T> GetDataRows(Condition condition) const {
        const auto table = GetDataTable<T>();
        return table ? table->GetDataRows(std::move(condition)) : std::vector<T>{};
    }
    template <DataRowType T>
    std::vector<T> GetAllDataRows() const {
        const auto table = GetDataTable<T>();
        if (!table) return {};
        const auto rows = table->GetAllDataRows();
        return {rows.begin(), rows.end()};
    }

    // False when no table of that row type is loaded. Loads still under way go on.
    template <DataRowType T>
    bool DestroyDataTable() {
        return tables_.erase(std::type_index(typeid(T))) > 0;
    }

    std::size_t Count() const { return tables_.size(); }
    // The names of the loaded tables, sorted.
    std::vector<std::string> GetAllDataTableNames() const;
    // A load of a table of that name has been asked for and not answered yet.
    bool IsLoadingDataTable(std::string_view tableName) const;

  private:
    using TableParser = std::function<std::optional<DataTableError>(std::string_view text)>;
    struct Entry {
        std::string name;
        std::shared_ptr<const void> table;
    };

    void StartLoad(std::string tableName, std::string assetName, TableParser parse,
                   LoadDataTableCallbacks callbacks, UserData userData);
    void Finish(const std::string& tableName, const std::string& assetName, const Asset* asset,
                const std::string& loadError, const TableParser& parse,
                const LoadDataTableCallbacks& callbacks, const UserData& userData, double seconds);
    void Store(std::type_index type, std::string name, std::shared_ptr<const void> table);

    ResourceManager& resources_;
    EventBus& bus_;
    std::map<std::type_index, Entry> tables_;
    std::map<std::string, int, std::less<>> loading_;
    // Answers queued for a manager that has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
