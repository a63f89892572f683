/*
 * Serves configuration from three layers: defaults, the last fetched values and the active ones.
 * Fetch fills only the middle layer, so lookups don't change until Activate copies it over. Call
 * them in that order.
 */
#include "ad_sdk/platform/LocalConfigService.h"

#include "ad_sdk/core/ZQLog.h"

namespace ZQ {

LocalConfigService::FetchStatus LocalConfigService::Fetch() {
    ConfigFileResult loaded = LoadConfigFile(file_);
    switch (loaded.status) {
        case ConfigFileResult::Status::Loaded:
            fetched_ = std::move(loaded.values);
            status_ = FetchStatus::Success;
            break;
        case ConfigFileResult::Status::Missing:
            // Only the missing file is logged here; LoadConfigFile has already reported a
            // malformed one.
            ZQLog::Info("No configuration file at " + file_.string());
            status_ = FetchStatus::Failure;
            break;
        case ConfigFileResult::Status::Malformed:
            status_ = FetchStatus::Failure;
            break;
    }
    return status_;
}

void LocalConfigService::Activate() {
    // Does nothing until a fetch has succeeded. The active values are replaced, not merged: a key
    // gone from the file falls back to its default.
    if (fetched_) active_ = *fetched_;
}

std::vector<std::string> LocalConfigService::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active_)
        keys.push_back(key);
    // Default keys that are also active are skipped, so each key is listed once, active ones
    // first.
    for (const auto& [key, value] : defaults_)
        if (!active_.contains(key)) keys.push_back(key);
    return keys;
}

std::optional<std::string> LocalConfigService::GetValue(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

std::string_view ToString(LocalConfigService::FetchStatus status) {
    switch (status) {
        case LocalConfigService::FetchStatus::NoFetchYet:
            return "NoFetchYet";
        case LocalConfigService::FetchStatus::Success:
            return "Success";
        case LocalConfigService::FetchStatus::Failure:
            return "Failure";
    }
    return "Failure";
}

}  // namespace ZQ
