/*
 * Text helpers shared by the configuration parsers, with ParseWhole as the core of number reading:
 * it trims, drops a plus sign, and accepts the text only if the whole rest is one number. The
 * strict functions report failure as an empty optional, and the AdUtils wrappers turn that into
 * the caller's default. TrimBlanks and SplitAt return views, so the caller's text must outlive
 * their results.
 */
#include "ad_sdk/config/AdUtils.h"

#include "ad_sdk/core/Md5Util.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace ZQ {

namespace {

// A fixed ASCII set keeps the result independent of the locale and never takes a byte of a
// multi-byte UTF-8 character for a blank.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// from_chars takes a '-' but not a '+'; a second sign is never a number.
std::string_view DropLeadingPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// The extra arguments go straight to from_chars: a base for integers, a chars_format for floating
// point.
template <typename T, typename... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    text = DropLeadingPlus(TrimBlanks(text));
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
    // Both tests are needed: ec catches text that is no number or is out of range, and ptr catches
    // leftovers, as in "12ab", where from_chars succeeds after "12".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        // When no separator is left, end is npos and substr takes the whole rest. Empty text thus
        // gives one empty part, and "a;" gives "a" and an empty part.
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::optional<int> ParseDecimalInt(std::string_view text) {
    return ParseWhole<int>(text, 10);
}

std::optional<double> ParseFiniteDouble(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text, std::chars_format::general);
    // from_chars itself accepts "nan" and "inf", so they have to be refused here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

int AdUtils::ParserInt(std::string_view text, int defaultValue) {
    return ParseDecimalInt(text).value_or(defaultValue);
}

double AdUtils::ParserDouble(std::string_view text, double defaultValue) {
    return ParseFiniteDouble(text).value_or(defaultValue);
}

std::string AdUtils::Md5Sum(std::string_view text) {
    return Util::Md5Util::Md5Sum(text);
}

bool AdUtils::IsFileExists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload does not throw for a file system error; such a path counts as not
    // existing, as does a directory.
    return std::filesystem::is_regular_file(path, error);
}

void AdUtils::DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

std::vector<std::string> AdUtils::SplitStr(std::string_view text) {
    std::vector<std::string> parts;
    // Without this return, SplitAt would give one empty part for empty text.
    if (text.empty()) return parts;
    for (std::string_view part : SplitAt(text, ','))
        parts.emplace_back(part);
    return parts;
}

}  // namespace ZQ
