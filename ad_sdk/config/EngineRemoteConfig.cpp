/*
 * Answers lookups from the engine's settings, with ready_ as a gate that only Ready() updates.
 */
#include "ad_sdk/config/EngineRemoteConfig.h"

#include "ad_sdk/config/OptionsMap.h"
#include "ad_sdk/core/ZQLog.h"

#include <fmt/format.h>

namespace ZQ {

void EngineRemoteConfig::Init() {
    if (inited_) return;
    inited_ = true;
    // The callback captures this, which is why the destructor clears it.
    settings_.SetUpdatedCallback([this] {
        ZQLog::Info(
            fmt::format("EngineRemoteConfig settings updated, keys: {0}", settings_.GetCount()));
    });
}

bool EngineRemoteConfig::Ready() {
    // Recomputed on each call, so it returns to false if the settings become empty.
    ready_ = settings_.GetCount() > 0;
    return ready_;
}

std::optional<std::string> EngineRemoteConfig::FindValueText(std::string_view key) {
    // Needs an earlier Ready() call that returned true; settings that arrived since then are not
    // visible until Ready() is called again.
    if (!ready_) return std::nullopt;
    std::optional<std::string> value = settings_.Find(key);
    ZQLog::Debug("EngineRemoteConfig key: " + std::string(key) +
                 ", value: " + (value ? RedactForLog(*value) : std::string("(none)")));
    return value;
}

}  // namespace ZQ
