/*
 * Parses the self-promotion campaign file and the comma-separated entries used for its icons.
 * FromJson rejects only text that isn't a JSON object; below that level, the helpers check each
 * field's type and fall back to defaults. One bad field therefore doesn't cost the rest of the
 * campaign. Icon entries stay as raw strings until SelfAdEntry::Parse splits them.
 */
#include "ad_sdk/selfad/JsonSelfAd.h"

#include "ad_sdk/core/ZQLog.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace ZQ {

namespace {

using Json = nlohmann::json;

// A priority that is no whole number would otherwise end the fetch at its entry, losing every
// campaign after it: it takes the default instead.
int PriorityOf(std::string_view text) {
    int value = 0;
    // The whole text must be consumed: "5" gives 5, while "5a", " 5", an empty text or a number
    // too large for int give 1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    ZQLog::Warning("SelfAd priority is not a whole number, 1 taken: " + std::string(text));
    return 1;
}

int PriorityOf(const Json& value) {
    // Judged by JSON type, so 2.0 and the string "2" both give 1.
    if (value.is_number_integer()) return value.get<int>();
    ZQLog::Warning("SelfAd priority is not a whole number, 1 taken: " + value.dump());
    return 1;
}

std::string StringOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    // The type is checked first because get() throws on a mismatch.
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::vector<std::string> StringsOf(const Json& object, const char* key) {
    std::vector<std::string> strings;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return strings;
    // Items that aren't strings are dropped and the others keep their order, so positions may
    // shift against the file.
    for (const Json& item : *found)
        if (item.is_string()) strings.push_back(item.get<std::string>());
    return strings;
}

}  // namespace

SelfAdEntry SelfAdEntry::Parse(std::string_view entry) {
    // "a.png,3,pkg" gives file a.png, priority 3 and package pkg. "a.png,,pkg" gives priority 1
    // with a warning, while "a.png" gives 1 silently. Spaces aren't trimmed, and fields after the
    // third are ignored.
    SelfAdEntry parsed;
    std::vector<std::string_view> fields;
    while (true) {
        const auto comma = entry.find(',');
        // Without a comma the count is npos, which takes the rest; even an empty entry yields one
        // field, so fields[0] exists.
        fields.push_back(entry.substr(0, comma));
        if (comma == std::string_view::npos) break;
        entry.remove_prefix(comma + 1);
    }
    parsed.file = std::string(fields[0]);
    if (fields.size() > 1) parsed.priority = PriorityOf(fields[1]);
    if (fields.size() > 2) parsed.package = std::string(fields[2]);
    return parsed;
}

std::optional<JsonSelfAd> JsonSelfAd::FromJson(std::string_view text, std::string& error) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        // Written only on failure; a successful parse leaves the caller's text alone.
        error = root.is_discarded() ? "not JSON" : "not an object";
        return std::nullopt;
    }
    JsonSelfAd parsed;
    parsed.show = StringOf(root, "show");
    parsed.icon = StringsOf(root, "icon");
    if (const auto apps = root.find("app"); apps != root.end() && apps->is_array()) {
        for (const Json& item : *apps) {
            if (!item.is_object()) continue;
            JsonSelfAdJsonApp app;
            app.portrait_pic = StringsOf(item, "portrait_pic");
            app.lanscape_pic = StringsOf(item, "lanscape_pic");
            app.url = StringOf(item, "url");
            // Looked up first so that an absent priority keeps its default without the warning
            // PriorityOf logs.
            if (const auto priority = item.find("priority"); priority != item.end())
                app.priority = PriorityOf(*priority);
            app.id = StringOf(item, "id");
            app.title = StringOf(item, "title");
            app.desc = StringOf(item, "desc");
            if (const auto reward = item.find("reward");
                reward != item.end() && reward->is_number_integer())
                app.reward = reward->get<int>();
            parsed.app.push_back(std::move(app));
        }
    }
    return parsed;
}

}  // namespace ZQ
