/*
 * Names the copies of damaged files and picks the old ones to drop, working on strings alone and
 * leaving the file system to the caller. QuarantineName builds a name from the stem and a UTC
 * stamp; QuarantineOverflow takes such names apart with AgeOf and sorts them by age. Both must
 * keep to one format, because a name that AgeOf cannot parse is never listed for deletion.
 */
#include "engine/io/QuarantineNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>
#include <tuple>

namespace engine {

namespace {

// Where a copy sits in time: its stamp (which sorts as text) and its number within the second.
struct Age {
    std::string stamp;
    // 1 stands for a copy with no suffix. Compared as a number, 10 sorts after 2, which it would
    // not as text.
    int number = 1;
    bool operator<(const Age& other) const {
        return std::tie(stamp, number) < std::tie(other.stamp, other.number);
    }
};

constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

bool IsStamp(std::string_view text) {
    if (text.size() != kStampLength || text[8] != '-') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 8 && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

std::optional<Age> AgeOf(std::string_view stem, std::string_view name) {
    if (!name.starts_with(stem)) return std::nullopt;
    std::string_view rest = name.substr(stem.size());
    if (rest.empty()) return Age{};  // the single copy of older versions
    if (rest.front() != '-') return std::nullopt;
    rest.remove_prefix(1);
    if (rest.size() < kStampLength || !IsStamp(rest.substr(0, kStampLength))) return std::nullopt;
    Age age{std::string(rest.substr(0, kStampLength))};
    rest.remove_prefix(kStampLength);
    if (rest.empty()) return age;
    if (rest.front() != '-' || rest.size() == 1) return std::nullopt;
    rest.remove_prefix(1);
    // All that remains must be a number of at least 2: "-3" is accepted, while "-3x", "-1" and a
    // number too large for int are not.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), age.number);
    if (error != std::errc() || end != rest.data() + rest.size() || age.number < 2)
        return std::nullopt;
    return age;
}

std::string Stamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    // Zero padding keeps text order equal to time order. tm_mon counts from 0, so January is
    // written as 01.
    return fmt::format("{0:04}{1:02}{2:02}-{3:02}{4:02}{5:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace

std::string QuarantineName(std::string_view stem, std::chrono::system_clock::time_point now,
                           const std::function<bool(const std::string&)>& isTaken) {
    const std::string first = fmt::format("{0}-{1}", stem, Stamp(now));
    if (!isTaken(first)) return first;
    // isTaken has to answer false at some point, or this loop does not end.
    for (int number = 2;; ++number) {
        std::string next = fmt::format("{0}-{1}", first, number);
        if (!isTaken(next)) return next;
    }
}

std::vector<std::string> QuarantineOverflow(std::string_view stem,
                                            const std::vector<std::string>& names,
                                            std::size_t keep) {
    std::vector<std::pair<Age, std::string>> copies;
    for (const std::string& name : names) {
        if (std::optional<Age> age = AgeOf(stem, name)) copies.emplace_back(*age, name);
    }
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> overflow;
    // Adding keep to i, rather than subtracting it from the size, avoids unsigned wrap-around when
    // there are few copies. With 7 copies and keep 5, indexes 0 and 1 are listed.
    for (std::size_t i = 0; i + keep < copies.size(); ++i)
        overflow.push_back(copies[i].second);
    return overflow;
}

}  // namespace engine
