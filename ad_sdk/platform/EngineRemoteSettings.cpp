/*
 * Holds the current settings as one map that is swapped whole, from a caller or a file, and looked
 * up by key.
 */
#include "ad_sdk/platform/EngineRemoteSettings.h"

namespace ZQ {

std::optional<std::string> EngineRemoteSettings::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void EngineRemoteSettings::Replace(ConfigValues values) {
    values_ = std::move(values);
    // Runs after the swap, so a callback that calls Find sees the new values.
    if (updated_) updated_();
}

bool EngineRemoteSettings::LoadFile(const std::filesystem::path& file) {
    ConfigFileResult loaded = LoadConfigFile(file);
    if (loaded.status != ConfigFileResult::Status::Loaded) return false;
    Replace(std::move(loaded.values));
    return true;
}

}  // namespace ZQ
