#include "app_shell/utility/Utils.h"

#include "ad_sdk/config/OptionsMap.h"
#include "app_shell/utility/Md5Util.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace OskaroGame {

namespace {

// At least two digits, the sign in front of them.
std::string TwoDigits(int value) {
    const long long v = value;
    return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v);
}

}  // namespace

std::string Utils::FormatTime(int seconds) {
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::vector<std::pair<std::string, std::string>> Utils::ParseParamString(std::string_view text) {
    return ZQ::ParseOptionPairs(text);
}

int Utils::ParserInt(std::string_view text, int defaultValue) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return defaultValue;
    return value;
}

std::vector<std::string> Utils::SplitStr(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::string Utils::Md5Sum(std::string_view text) {
    return ZQ::Util::Md5Util::Md5Sum(text);
}

}  // namespace OskaroGame
