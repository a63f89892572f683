/*
 * Formats times and parses small texts; option pairs, comma splitting and MD5 are passed on to the
 * ad SDK's helpers.
 */
#include "app_shell/utility/Utils.h"

#include "ad_sdk/config/AdUtils.h"
#include "ad_sdk/config/OptionsMap.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace OskaroGame {

namespace {

// At least two digits, the sign in front of them.
std::string TwoDigits(int value) {
    // Widened first, because negating the lowest int would overflow.
    const long long v = value;
    return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v);
}

}  // namespace

std::string Utils::FormatTime(int seconds) {
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::vector<std::pair<std::string, std::string>> Utils::ParseParamString(std::string_view text) {
    return ZQ::ParseOptionPairs(text);
}

int Utils::ParserInt(std::string_view text, int defaultValue) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Out-of-range numbers set ec, and "12a" stops with ptr before the end. from_chars skips no
    // spaces and takes no plus sign, so " 7" and "+7" give the default too.
    if (ec != std::errc{} || ptr != end || text.empty()) return defaultValue;
    return value;
}

std::vector<std::string> Utils::SplitStr(std::string_view text) {
    return ZQ::AdUtils::SplitStr(text);
}

std::string Utils::Md5Sum(std::string_view text) {
    return ZQ::AdUtils::Md5Sum(text);
}

}  // namespace OskaroGame
