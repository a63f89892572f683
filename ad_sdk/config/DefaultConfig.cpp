/*
 * Loads the shipped text once into a map and answers lookups from it. Init has ParseDefaultText
 * classify the lines, stores the entries and reports the rest; until it succeeds, Ready() stays
 * false and FindValueText finds nothing. Values pass through RedactForLog before they are logged.
 */
#include "ad_sdk/config/DefaultConfig.h"

#include "ad_sdk/config/DefaultText.h"
#include "ad_sdk/config/OptionsMap.h"
#include "ad_sdk/core/ZQLog.h"

#include <fmt/format.h>

namespace ZQ {

void DefaultConfig::Init() {
    const std::optional<std::string> text = resources_.Load(ResourceName);
    if (!text) {
        ZQLog::Warning(
            fmt::format("DefaultConfig: the text resource {0} is missing", ResourceName));
        // ready_ stays false, so AdConfig keeps polling instead of finishing with an empty
        // configuration.
        return;
    }
    for (const DefaultTextLine& line : ParseDefaultText(*text)) {
        switch (line.kind) {
            case DefaultTextLine::Kind::Empty:
                ZQLog::Warning(fmt::format("default line : {0} is empty!", line.index));
                break;
            case DefaultTextLine::Kind::TooFewFields:
                ZQLog::Error(fmt::format(
                    "default line : {0} has {1} fields instead of key,type,value; skipped",
                    line.index, line.fieldCount));
                break;
            case DefaultTextLine::Kind::Entry:
                // For "k,string,a,b" the value is "a"; the entry is still stored after the
                // warning.
                if (line.fieldCount > 3)
                    ZQLog::Warning(fmt::format(
                        "default line : {0} has {1} fields; only the third is the value",
                        line.index, line.fieldCount));
                ZQLog::Debug("DefaultConfig init key: " + line.key +
                             ", val: " + RedactForLog(line.value));
                defaultParams_[line.key] = line.value;
                break;
        }
    }
    // Set once the text has been read, even if it held no entries or had faulty lines.
    ready_ = true;
}

std::optional<std::string> DefaultConfig::FindValueText(std::string_view key) {
    if (!ready_) return std::nullopt;
    // The map's transparent comparison finds a string_view without building a std::string.
    auto it = defaultParams_.find(key);
    if (it == defaultParams_.end()) return std::nullopt;
    return it->second;
}

std::string DefaultConfig::GetValue(std::string_view key) {
    // An absent key and a key with an empty value both come out as an empty string here; only
    // FindValueText tells them apart.
    const std::string value = FindValueText(key).value_or("");
    ZQLog::Debug("DefaultConfig StringValue key: " + std::string(key) +
                 ", value: " + RedactForLog(value));
    return value;
}

}  // namespace ZQ
