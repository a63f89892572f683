#pragma once

#include "ad_sdk/platform/ConfigFile.h"

#include <functional>
#include <optional>

namespace ZQ {

// Stand-in for the engine's remote settings: keys that arrive at some point after launch (here
// from a local file, or handed over by whoever fetched them) and a notice when they change.
class EngineRemoteSettings {
  public:
    using UpdatedCallback = std::function<void()>;

    std::size_t GetCount() const { return values_.size(); }
    bool HasKey(std::string_view key) const { return values_.contains(key); }
    std::optional<std::string> Find(std::string_view key) const;

    // New settings arrived: they replace the old ones and the update notice goes out.
    void Replace(ConfigValues values);

    // Replace() with the values of a JSON file; a missing or malformed file changes nothing
    // (false).
    bool LoadFile(const std::filesystem::path& file);

    void SetUpdatedCallback(UpdatedCallback callback) { updated_ = std::move(callback); }

  private:
    ConfigValues values_;
    UpdatedCallback updated_;
};

}  // namespace ZQ
