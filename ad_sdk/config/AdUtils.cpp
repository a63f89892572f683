#include "ad_sdk/config/AdUtils.h"

#include "ad_sdk/core/Md5Util.h"
#include "ad_sdk/core/ZQLog.h"
#include "engine/io/AtomicFile.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <system_error>

namespace ZQ {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// from_chars takes a '-' but not a '+'; a second sign is never a number.
std::string_view DropLeadingPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

template <typename T, typename... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    text = DropLeadingPlus(TrimBlanks(text));
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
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

bool AdUtils::CreateFile(const std::filesystem::path& path, std::string_view bytes) {
    return engine::WriteFileAtomically(path, bytes);
}

bool AdUtils::CreateFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool AdUtils::IsFileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void AdUtils::DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

bool AdUtils::CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) return true;
    ZQLog::Warning(fmt::format("AdUtils: copy of {0} failed: {1}", from.string(), error.message()));
    return false;
}

std::vector<std::string> AdUtils::SplitStr(std::string_view text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (std::string_view part : SplitAt(text, ','))
        parts.emplace_back(part);
    return parts;
}

std::int64_t AdUtils::GetTimeStamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ZQ
