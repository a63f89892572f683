/*
 * Turns value text into a double or a boolean by the rules in AdUtils, and throws through Fail
 * when the text does not read.
 */
#include "ad_sdk/config/ConfigValue.h"

#include "ad_sdk/config/AdUtils.h"
#include "ad_sdk/config/OptionsMap.h"

#include <fmt/format.h>

#include <string>

namespace ZQ {

namespace {

// Being [[noreturn]], it lets both readers end in a call to it without a return statement. The
// text is redacted because AdConfig logs the exception's message.
[[noreturn]] void Fail(std::string_view key, std::string_view text, std::string_view what) {
    throw ConfigValueError(
        fmt::format("value \"{0}\" of key {1} is not {2}", RedactForLog(text), key, what));
}

}  // namespace

double ReadConfigDouble(std::string_view key, std::string_view text) {
    if (const std::optional<double> value = ParseFiniteDouble(text)) return *value;
    Fail(key, text, "a finite number");
}

bool ReadConfigBool(std::string_view key, std::string_view text) {
    const std::string word = ToLowerAscii(TrimBlanks(text));
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    Fail(key, text, "a boolean");
}

}  // namespace ZQ
