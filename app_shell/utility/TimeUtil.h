#pragma once

#include <chrono>
#include <cstdint>

namespace ZQ::Util {

// Time stamps as whole seconds or milliseconds since 1970-01-01 00:00:00 UTC. 64-bit, so a
// stamp stored today still reads after 2038.
class TimeUtil {
  public:
    using DateTime = std::chrono::sys_seconds;

    static constexpr DateTime Epoch{};

    // Now, from the system clock in UTC.
    static std::int64_t GetTimeStamp();
    static std::int64_t GetTimeStampMilliseconds();

    // Seconds from the epoch to the date and time, taken on its clock value as it stands (a
    // local date and time given here counts as if it were UTC).
    static std::int64_t GetDateTimeTimestamp(DateTime dateTime);
    // The epoch plus `timestamp` seconds.
    static DateTime GetDateTime(std::int64_t timestamp);

    // Same year, month and day; the time of day is ignored.
    static bool IsSameDate(DateTime a, DateTime b);
};

}  // namespace ZQ::Util

namespace ZQ::Date {

struct DateUtils {
    static bool IsSameDate(Util::TimeUtil::DateTime a, Util::TimeUtil::DateTime b) {
        return Util::TimeUtil::IsSameDate(a, b);
    }
};

}  // namespace ZQ::Date
