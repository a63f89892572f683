/*
 * Converts between time points and plain counts since the epoch, and compares dates by cutting
 * both time points to their UTC day.
 */
#include "app_shell/utility/TimeUtil.h"

namespace ZQ::Util {

std::int64_t TimeUtil::GetTimeStamp() {
    return GetDateTimeTimestamp(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

std::int64_t TimeUtil::GetTimeStampMilliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())
        .time_since_epoch()
        .count();
}

std::int64_t TimeUtil::GetDateTimeTimestamp(DateTime dateTime) {
    return (dateTime - Epoch).count();
}

TimeUtil::DateTime TimeUtil::GetDateTime(std::int64_t timestamp) {
    return Epoch + std::chrono::seconds{timestamp};
}

bool TimeUtil::IsSameDate(DateTime a, DateTime b) {
    // floor rounds towards the past, so one second before the epoch is day -1, not day 0.
    return std::chrono::floor<std::chrono::days>(a) == std::chrono::floor<std::chrono::days>(b);
}

}  // namespace ZQ::Util
