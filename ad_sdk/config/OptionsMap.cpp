/*
 * Parses options strings into an ordered, indexed map or into raw pairs, and hides key values for
 * logging. Both parsers take their items from BoundedItems, so they share the same limits. The
 * items are views into the input until they are copied into strings.
 */
#include "ad_sdk/config/OptionsMap.h"

#include "ad_sdk/config/AdUtils.h"
#include "ad_sdk/core/ZQLog.h"

#include <fmt/format.h>

namespace ZQ {

namespace {

// A plain substring test in any letter case: "App_KEY" matches, and so does "monkey".
bool NameMentionsKey(std::string_view name) {
    return ToLowerAscii(name).find("key") != std::string::npos;
}

// The items of `text` to read: none when it is too long, at most kMaxOptionItems otherwise.
std::vector<std::string_view> BoundedItems(std::string_view text) {
    // The size is tested before splitting, so an oversized text costs no work per item.
    if (text.size() > kMaxOptionsTextBytes) {
        ZQLog::Warning(fmt::format("Options text of {0} bytes is longer than {1}; it is ignored",
                                   text.size(), kMaxOptionsTextBytes));
        return {};
    }
    std::vector<std::string_view> items = SplitAt(text, ';');
    if (items.size() > kMaxOptionItems) {
        ZQLog::Warning(fmt::format("Options text has {0} items; only the first {1} are read",
                                   items.size(), kMaxOptionItems));
        items.resize(kMaxOptionItems);
    }
    return items;
}

}  // namespace

OptionsMap OptionsMap::Parse(std::string_view text) {
    OptionsMap options;
    for (std::string_view item : BoundedItems(text)) {
        const std::size_t eq = item.find('=');
        // The zero test drops items with an empty name, such as "=5".
        if (eq == std::string_view::npos || eq == 0) continue;
        // Cutting at the first "=" turns "url=a=b" into the name url and the value "a=b".
        options.Set(std::string(item.substr(0, eq)), std::string(item.substr(eq + 1)));
    }
    return options;
}

void OptionsMap::Set(std::string name, std::string value) {
    // items_.size() is the position the new item is about to take, so index and list agree only if
    // the append follows. The name is copied into the index, which leaves it free to be moved into
    // items_. Setting a=1, b=2, a=3 gives a=3, b=2.
    const auto [it, added] = index_.try_emplace(name, items_.size());
    if (added)
        items_.emplace_back(std::move(name), std::move(value));
    else
        items_[it->second].second = std::move(value);
}

std::optional<std::string> OptionsMap::Find(std::string_view name) const {
    const auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    return items_[it->second].second;
}

std::vector<OptionsMap::Item> ParseOptionPairs(std::string_view text) {
    std::vector<OptionsMap::Item> pairs;
    for (std::string_view item : BoundedItems(text)) {
        const std::size_t eq = item.find('=');
        // The second search refuses "a=b=c", which Parse would accept, while "=x" is kept here
        // with an empty name.
        if (eq == std::string_view::npos || item.find('=', eq + 1) != std::string_view::npos)
            continue;
        pairs.emplace_back(std::string(item.substr(0, eq)), std::string(item.substr(eq + 1)));
    }
    return pairs;
}

// Rebuilds the text item by item without the parser limits, so its length and repeats stay
// visible: "app_key=abc;x=1" becomes "app_key=***;x=1".
std::string RedactForLog(std::string_view value) {
    std::string out;
    bool first = true;
    for (std::string_view item : SplitAt(value, ';')) {
        if (!first) out += ';';
        first = false;
        const std::size_t eq = item.find('=');
        // Only the part before the first "=" is tested, so the word "key" inside a value hides
        // nothing.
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
