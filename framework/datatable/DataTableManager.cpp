/*
 * Starts table loads through the resource manager, turns each answer into one outcome and keeps
 * the tables that loaded. StartLoad counts the request and bundles its parser, callbacks and user
 * data; whichever answer comes runs Finish, which lowers the count and parses the text. The parser
 * that LoadDataTable supplies calls Store itself on success, so the new table can already be
 * looked up when the callback, and then the event, announce it. A failed load becomes a
 * DataTableError and leaves tables_ untouched.
 */
#include "framework/datatable/DataTableManager.h"

#include "engine/core/Log.h"
#include "framework/datatable/DataTableEvents.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>

namespace GameFramework {

DataTableManager::DataTableManager(ResourceManager& resources, EventBus& bus)
    : resources_(resources), bus_(bus) {}

// Load callbacks that captured this may still be waiting; they check the shared flag before
// touching the manager, so clearing it turns late answers into no-ops.
DataTableManager::~DataTableManager() {
    *alive_ = false;
}

bool DataTableManager::HasDataTable(std::string_view tableName) const {
    return std::any_of(tables_.begin(), tables_.end(),
                       [&](const auto& entry) { return entry.second.name == tableName; });
}

std::vector<std::string> DataTableManager::GetAllDataTableNames() const {
    std::vector<std::string> names;
    for (const auto& [type, entry] : tables_)
        names.push_back(entry.name);
    // Map order follows std::type_index, which is not alphabetical. Two row types loaded under one
    // name give that name twice.
    std::sort(names.begin(), names.end());
    return names;
}

bool DataTableManager::IsLoadingDataTable(std::string_view tableName) const {
    const auto found = loading_.find(tableName);
    return found != loading_.end() && found->second > 0;
}

void DataTableManager::StartLoad(std::string tableName, std::string assetName, TableParser parse,
                                 LoadDataTableCallbacks callbacks, UserData userData) {
    // A count rather than a flag, because loads of one name can overlap: two for "Form" give 2,
    // the first answer leaves 1, the second reaches 0 and Finish erases the entry. It has to come
    // before tableName is moved into the request.
    ++loading_[tableName];
    const auto asked = std::chrono::steady_clock::now();
    // The resource manager keeps one copy of the callbacks and calls exactly one of them, so
    // the request's state is shared between the two.
    struct Request {
        std::string tableName;
        TableParser parse;
        LoadDataTableCallbacks callbacks;
        UserData userData;
    };
    auto request = std::make_shared<Request>(
        Request{std::move(tableName), std::move(parse), std::move(callbacks), std::move(userData)});
    auto seconds = [asked] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    };

    LoadAssetCallbacks load;
    // seconds() is evaluated as an argument of Finish, so the reported duration covers the wait
    // for the asset but not the parsing.
    load.Success = [this, alive = std::weak_ptr<bool>(alive_), request, seconds](
                       const std::string& name, const Asset& asset, double, const UserData&) {
        auto owner = alive.lock();
        if (owner && *owner)
            Finish(request->tableName, name, &asset, {}, request->parse, request->callbacks,
                   request->userData, seconds());
    };
    load.Failure = [this, alive = std::weak_ptr<bool>(alive_), request, seconds](
                       const std::string& name, const std::string& message, const UserData&) {
        auto owner = alive.lock();
        if (owner && *owner)
            Finish(request->tableName, name, nullptr, message, request->parse, request->callbacks,
                   request->userData, seconds());
    };
    resources_.LoadAsset(std::move(assetName), AssetType::Text, std::move(load));
}

void DataTableManager::Finish(const std::string& tableName, const std::string& assetName,
                              const Asset* asset, const std::string& loadError,
                              const TableParser& parse, const LoadDataTableCallbacks& callbacks,
                              const UserData& userData, double seconds) {
    // Lowered before the outcome is announced, so a callback that asks IsLoadingDataTable sees
    // only other loads of that name.
    if (auto found = loading_.find(tableName); found != loading_.end() && --found->second <= 0)
        loading_.erase(found);

    std::optional<DataTableError> error;
    if (asset == nullptr) {
        error = ReportDataTableFailure(
            {tableName, 0, -1, {}, fmt::format("cannot load '{0}': {1}", assetName, loadError)});
    } else if (const auto* text = std::get_if<std::shared_ptr<const TextAsset>>(asset);
               text == nullptr || !*text) {
        error = ReportDataTableFailure(
            {tableName, 0, -1, {}, fmt::format("'{0}' is not a text asset", assetName)});
    } else {
        try {
            // ReadDataTable has already logged any error it returns, so it is not reported a
            // second time here.
            error = parse((*text)->Text);
        } catch (const std::exception& e) {
            // A row type that throws must not take the frame down with it.
            error = ReportDataTableFailure({tableName, 0, -1, {}, e.what()});
        }
    }

    if (!error) {
        if (callbacks.Success) callbacks.Success(tableName, assetName, userData);
        auto args = bus_.Acquire<LoadDataTableSuccessEventArgs>();
        args->DataTableName = tableName;
        args->DataTableAssetName = assetName;
        args->Duration = seconds;
        args->UserDataValue = userData;
        bus_.Fire(this, std::move(args));
        return;
    }
    const std::string message = error->Message();
    if (callbacks.Failure) callbacks.Failure(tableName, assetName, message, userData);
    auto args = bus_.Acquire<LoadDataTableFailureEventArgs>();
    args->DataTableName = tableName;
    args->DataTableAssetName = assetName;
    args->ErrorMessage = message;
    args->UserDataValue = userData;
    bus_.Fire(this, std::move(args));
}

void DataTableManager::Store(std::type_index type, std::string name,
                             std::shared_ptr<const void> table) {
    // Replacing an entry drops only the map's reference to the earlier table; whoever still holds
    // it keeps it, and shared_ptr<const void> still destroys it as its real type.
    tables_.insert_or_assign(type, Entry{std::move(name), std::move(table)});
}

}  // namespace GameFramework
