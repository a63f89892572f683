#pragma once

#include "ad_sdk/platform/ConfigFile.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ZQ {

// Stand-in for the remote-configuration service, over a local JSON file of key to value. Like the
// service it has in-app defaults, a fetch that may fail, and an activation that makes fetched
// values current; a value is the current one of its key, else its default.
class LocalConfigService {
  public:
    enum class FetchStatus { NoFetchYet, Success, Failure };

    explicit LocalConfigService(std::filesystem::path file) : file_(std::move(file)) {}

    void SetDefaults(ConfigValues defaults) { defaults_ = std::move(defaults); }

    // Reads the file. A missing or malformed file is a failed fetch and changes nothing.
    FetchStatus Fetch();
    // The values of the last successful fetch become current.
    void Activate();
    FetchStatus LastFetchStatus() const { return status_; }

    // Every key with a current or a default value.
    std::vector<std::string> Keys() const;
    std::optional<std::string> GetValue(std::string_view key) const;

    const std::filesystem::path& File() const { return file_; }

  private:
    std::filesystem::path file_;
    ConfigValues defaults_;
    std::optional<ConfigValues> fetched_;
    ConfigValues active_;
    FetchStatus status_ = FetchStatus::NoFetchYet;
};

std::string_view ToString(LocalConfigService::FetchStatus status);

}  // namespace ZQ
