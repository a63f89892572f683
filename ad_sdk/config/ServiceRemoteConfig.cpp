/*
 * Merges the shipped default texts with the values fetched from the service and serves them once a
 * fetch has succeeded. Init() hands the defaults to the service, copies them, fetches, activates
 * and copies again. GetValue() reads that copy, while FindValueText(), behind the typed reads,
 * asks the service itself. Both give nothing until isReady_ is set, even though the defaults are
 * copied before that.
 */
#include "ad_sdk/config/ServiceRemoteConfig.h"

#include "ad_sdk/config/DefaultConfig.h"
#include "ad_sdk/config/DefaultText.h"
#include "ad_sdk/config/OptionsMap.h"
#include "ad_sdk/core/ZQLog.h"

#include <fmt/format.h>

namespace ZQ {

// A missing resource yields an empty map, so Init() still goes on to the fetch.
ConfigValues ServiceRemoteConfig::LoadDefaults() const {
    ConfigValues defaults;
    const std::optional<std::string> text = resources_.Load(DefaultConfig::ResourceName);
    if (!text) {
        ZQLog::Warning(fmt::format("LoadDefaults: the text resource {0} is missing",
                                   DefaultConfig::ResourceName));
        return defaults;
    }
    for (const DefaultTextLine& line : ParseDefaultText(*text)) {
        switch (line.kind) {
            case DefaultTextLine::Kind::Empty:
                ZQLog::Warning(
                    fmt::format("LoadDefaults default line : {0} is empty!", line.index));
                break;
            case DefaultTextLine::Kind::TooFewFields:
                ZQLog::Error(fmt::format(
                    "LoadDefaults default line : {0} has {1} fields instead of key,type,value; "
                    "skipped",
                    line.index, line.fieldCount));
                break;
            case DefaultTextLine::Kind::Entry:
                // An empty value is not stored and so does not claim the key: of the values "",
                // "5" and "7" for one key, "5" is kept.
                if (line.key.empty() || line.value.empty() || defaults.contains(line.key)) break;
                ZQLog::Info("LoadDefaults init key: " + line.key +
                            ", val: " + RedactForLog(line.value));
                defaults.emplace(line.key, line.value);
                break;
        }
    }
    return defaults;
}

void ServiceRemoteConfig::CopyValues() {
    for (const std::string& key : service_.Keys()) {
        std::string value = service_.GetValue(key).value_or("");
        // Skipping an empty value leaves the earlier copy in place: a default of "5" survives a
        // fetched empty text here.
        if (value.empty()) continue;
        adConfigParams_[key] = std::move(value);
    }
}

void ServiceRemoteConfig::Init() {
    if (inited_) return;
    // Set before the work, so a failed fetch is not retried by a second Init().
    inited_ = true;
    service_.SetDefaults(LoadDefaults());
    CopyValues();

    // The local file is read at once; the real service would answer later on the main thread.
    const LocalConfigService::FetchStatus status = service_.Fetch();
    ZQLog::Debug(fmt::format("ServiceRemoteConfig fetch completed, last fetch status: {0}",
                             ToString(status)));
    if (status != LocalConfigService::FetchStatus::Success) return;
    // Activated before copying, so the copy holds the fetched values and not the old ones.
    service_.Activate();
    ZQLog::Debug("ServiceRemoteConfig fetched values activated");
    isReady_ = true;
    CopyValues();
}

std::string ServiceRemoteConfig::GetValue(std::string_view key) {
    if (!isReady_) return "";
    auto it = adConfigParams_.find(key);
    return it == adConfigParams_.end() ? "" : it->second;
}

std::optional<std::string> ServiceRemoteConfig::FindValueText(std::string_view key) {
    if (!isReady_) return std::nullopt;
    return service_.GetValue(key);
}

}  // namespace ZQ
