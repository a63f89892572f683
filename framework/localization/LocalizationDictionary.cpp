/*
 * Parses tab-separated text into a map of templates and answers lookups from it. Parsing gathers a
 * whole text before it touches the map, so a bad line leaves the map as it was. The lookups share
 * one search, and the formatting ones turn a missing key or a failed format into a marker text
 * instead of an exception.
 */
#include "framework/localization/LocalizationDictionary.h"

#include "engine/core/Log.h"

#include <vector>

namespace GameFramework {

namespace {

// Only \n and \t are replaced. A backslash before any other character, or at the very end, is
// kept, and a doubled one is not collapsed: backslash, backslash, n gives a backslash followed by
// a line break.
std::string Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() &&
            (value[i + 1] == 'n' || value[i + 1] == 't')) {
            out.push_back(value[i + 1] == 'n' ? '\n' : '\t');
            ++i;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

}  // namespace

bool LocalizationDictionary::ParseData(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> entries;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may come without a newline: substr then takes the rest, and emptying
        // `text` ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with('#')) continue;
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) {
            engine::Log::Error("Localization - Dictionary line {0} is not 'key<TAB>value': {1}",
                               lineNumber, line);
            return false;
        }
        // Only the first tab splits the line, so further tabs belong to the value. The key is
        // stored without unescaping.
        entries.emplace_back(std::string(line.substr(0, tab)), Unescape(line.substr(tab + 1)));
    }
    for (auto& [key, value] : entries)
        strings_.insert_or_assign(std::move(key), std::move(value));
    return true;
}

// Without arguments the template is not formatted, so "{0}" and doubled braces come back as
// written.
std::string LocalizationDictionary::GetString(std::string_view key) const {
    const std::string* raw = Find(key);
    return raw == nullptr ? MissingKey(key) : *raw;
}

std::string LocalizationDictionary::GetStringWithArguments(
    std::string_view key, std::span<const std::string> args) const {
    const std::string* raw = Find(key);
    if (raw == nullptr) return MissingKey(key);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args)
        store.push_back(arg);
    try {
        return fmt::vformat(*raw, store);
    } catch (const fmt::format_error&) {
        return FormatError(key, *raw);
    }
}

std::string LocalizationDictionary::GetRawString(std::string_view key) const {
    const std::string* raw = Find(key);
    return raw == nullptr ? std::string() : *raw;
}

bool LocalizationDictionary::AddRawString(std::string key, std::string value) {
    // Unlike ParseData, this never replaces an existing entry.
    if (key.empty() || strings_.contains(key)) return false;
    strings_.emplace(std::move(key), std::move(value));
    return true;
}

bool LocalizationDictionary::RemoveRawString(std::string_view key) {
    auto found = strings_.find(key);
    if (found == strings_.end()) return false;
    strings_.erase(found);
    return true;
}

const std::string* LocalizationDictionary::Find(std::string_view key) const {
    auto found = strings_.find(key);
    return found == strings_.end() ? nullptr : &found->second;
}

std::string LocalizationDictionary::MissingKey(std::string_view key) {
    return fmt::format("<NoKey>{0}", key);
}

std::string LocalizationDictionary::FormatError(std::string_view key, std::string_view raw) {
    return fmt::format("<Error>{0},{1}", key, raw);
}

}  // namespace GameFramework
