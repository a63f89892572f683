#include "ad_sdk/config/OptionsMap.h"

#include "ad_sdk/config/AdUtils.h"

#include <algorithm>

namespace ZQ {

namespace {

bool NameMentionsKey(std::string_view name) {
    return ToLowerAscii(name).find("key") != std::string::npos;
}

}  // namespace

OptionsMap OptionsMap::Parse(std::string_view text) {
    OptionsMap options;
    for (std::string_view item : SplitAt(text, ';')) {
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        options.Set(std::string(item.substr(0, eq)), std::string(item.substr(eq + 1)));
    }
    return options;
}

void OptionsMap::Set(std::string name, std::string value) {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const Item& item) { return item.first == name; });
    if (it != items_.end())
        it->second = std::move(value);
    else
        items_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> OptionsMap::Find(std::string_view name) const {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const Item& item) { return item.first == name; });
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

std::vector<OptionsMap::Item> ParseOptionPairs(std::string_view text) {
    std::vector<OptionsMap::Item> pairs;
    for (std::string_view item : SplitAt(text, ';')) {
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos || item.find('=', eq + 1) != std::string_view::npos)
            continue;
        pairs.emplace_back(std::string(item.substr(0, eq)), std::string(item.substr(eq + 1)));
    }
    return pairs;
}

std::string RedactForLog(std::string_view value) {
    std::string out;
    bool first = true;
    for (std::string_view item : SplitAt(value, ';')) {
        if (!first) out += ';';
        first = false;
        const std::size_t eq = item.find('=');
        if (eq != std::string_view::npos && NameMentionsKey(item.substr(0, eq))) {
            out.append(item.substr(0, eq + 1));
            out += "***";
        } else {
            out.append(item);
        }
    }
    return out;
}

}  // namespace ZQ
