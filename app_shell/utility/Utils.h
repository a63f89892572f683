#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OskaroGame {

// General helpers of the in-house library that the game's tools and screens reach for.
struct Utils {
    // "mm:ss", each at least two digits: 125 gives "02:05".
    static std::string FormatTime(int seconds);

    // The key and value pairs of an options text "k=v;k=v": items that do not split at "="
    // into exactly two parts are skipped; either part may be empty.
    static std::vector<std::pair<std::string, std::string>> ParseParamString(std::string_view text);

    // The whole text as a decimal int, else the default (no partial reads: "12a" is not 12).
    static int ParserInt(std::string_view text, int defaultValue);
    // The parts between commas; none for empty text.
    static std::vector<std::string> SplitStr(std::string_view text);
    static std::string Md5Sum(std::string_view text);
};

}  // namespace OskaroGame
