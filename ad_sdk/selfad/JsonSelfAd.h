#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// One promoted app of the campaign file.
struct JsonSelfAdJsonApp {
    std::vector<std::string> portrait_pic;
    std::vector<std::string> lanscape_pic;
    std::string url;
    int priority = 1;
    std::string id;
    std::string title;
    std::string desc;
    int reward = 0;
};

// The campaign file: the icons ("file,priority,package") and the promoted apps in order.
struct JsonSelfAd {
    std::string show;
    std::vector<std::string> icon;
    std::vector<JsonSelfAdJsonApp> app;

    // None when the text is no JSON object; the reason goes to `error`. Fields of another type
    // than expected are left at their defaults, and a priority that is no whole number is 1.
    static std::optional<JsonSelfAd> FromJson(std::string_view text, std::string& error);
};

// A "file[,priority[,package]]" entry: a missing or non-whole priority is 1.
struct SelfAdEntry {
    std::string file;
    int priority = 1;
    std::string package;
    static SelfAdEntry Parse(std::string_view entry);
};

}  // namespace ZQ
