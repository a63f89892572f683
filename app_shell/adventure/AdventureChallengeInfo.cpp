/*
 * Converts a challenge record to JSON and back, and its three times to and from a fixed
 * 20-character UTC text. ToJson writes the times with FormatUtc and FromJson reads them with
 * ParseUtc, so the two must agree on that form or stored challenges stop loading. A record is read
 * whole or not at all: one bad field gives none instead of a half-filled record.
 */
#include "app_shell/adventure/AdventureChallengeInfo.h"

#include <fmt/format.h>

#include <charconv>

namespace Velmora::scripts::FrameworkComponents {

namespace {

bool ReadNumber(std::string_view text, std::size_t at, std::size_t length, int& out) {
    if (at + length > text.size()) return false;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + length, out);
    // from_chars stops at the first character it cannot use, so the end test is what refuses "1x",
    // where it reads 1 but stops one short.
    return error == std::errc() && end == begin + length;
}

}  // namespace

std::string FormatUtc(std::chrono::sys_seconds moment) {
    using namespace std::chrono;
    // floor keeps the time of day from going negative before 1970: second -1 becomes
    // 1969-12-31T23:59:59Z.
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    return fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<std::chrono::sys_seconds> ParseUtc(std::string_view text) {
    using namespace std::chrono;
    // Exactly the written form: "2026-12-29T19:00:00Z".
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    // ok() refuses dates such as 2026-02-30; the limit of 59 also refuses a leap second.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string AdventureChallengeInfo::ToString() const {
    return fmt::format("AdventureId:{0},Started:{1},CreateAt:{2},StartAt:{3},ExpireAt:{4}",
                       AdventureId, Started, FormatUtc(CreateAt), FormatUtc(StartAt),
                       FormatUtc(ExpireAt));
}

nlohmann::json AdventureChallengeInfo::ToJson() const {
    nlohmann::ordered_json value;
    value["AdventureId"] = AdventureId;
    value["Started"] = Started;
    value["CreateAt"] = FormatUtc(CreateAt);
    value["StartAt"] = FormatUtc(StartAt);
    value["ExpireAt"] = FormatUtc(ExpireAt);
    return nlohmann::json::parse(value.dump());
}

std::optional<AdventureChallengeInfo> AdventureChallengeInfo::FromJson(
    const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto id = value.find("AdventureId");
    const auto started = value.find("Started");
    if (id == value.end() || !id->is_number_integer() || started == value.end() ||
        !started->is_boolean())
        return std::nullopt;
    // A missing key, a value that is not text and a text ParseUtc refuses all end as none. The
    // three times are needed even for a challenge not started, whose default StartAt is stored as
    // 1970-01-01T00:00:00Z.
    const auto moment = [&value](const char* key) -> std::optional<std::chrono::sys_seconds> {
        const auto found = value.find(key);
        if (found == value.end() || !found->is_string()) return std::nullopt;
        return ParseUtc(found->get<std::string>());
    };
    const auto createAt = moment("CreateAt");
    const auto startAt = moment("StartAt");
    const auto expireAt = moment("ExpireAt");
    // Read as 64 bits so that the range test comes before the narrowing to int, which would cut
    // 4294967297 down to 1.
    const auto number = id->get<std::int64_t>();
    if (!createAt || !startAt || !expireAt || number < 1 || number > 1'000'000) return std::nullopt;
    AdventureChallengeInfo info(static_cast<int>(number), *createAt);
    info.Started = started->get<bool>();
    info.StartAt = *startAt;
    info.ExpireAt = *expireAt;
    return info;
}

}  // namespace Velmora::scripts::FrameworkComponents
