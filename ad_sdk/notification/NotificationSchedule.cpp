/*
 * Stateless helpers that turn the timespan option into reminder times. OneTimeDelays and
 * DailyHours parse the list; DailyReminderId and TomorrowAt turn an hour into an id and a first
 * showing, and FormatLocalTime prints a time for logs and records.
 */
#include "ad_sdk/notification/NotificationSchedule.h"

#include "ad_sdk/config/AdUtils.h"

#include <fmt/format.h>

namespace ZQ::NotificationSchedule {

std::vector<std::chrono::seconds> OneTimeDelays(std::string_view timespan) {
    std::vector<std::chrono::seconds> delays;
    for (std::string_view item : SplitAt(timespan.empty() ? kDefaultHours : timespan, ','))
        if (std::optional<int> hours = ParseDecimalInt(item))
            delays.push_back(std::chrono::hours(*hours));
    return delays;
}

std::vector<int> DailyHours(std::string_view timespan) {
    std::vector<int> hours;
    if (timespan.empty()) return hours;
    // Items are compared as written, so a single 30 is not taken for the starting 0.
    int previous = 0;
    // For "9,9,30,x" the second 9 is dropped, 30 becomes 0 and x becomes 18, giving 9, 0, 18.
    for (std::string_view item : SplitAt(timespan, ',')) {
        const int value = ParseDecimalInt(item).value_or(18);
        if (value == previous) continue;
        previous = value;
        hours.push_back(value > 23 || value < 0 ? 0 : value);
    }
    return hours;
}

// Hours 0 to 23 give ids 2 to 25, clear of kRepeatId.
int DailyReminderId(int hour) {
    return kRepeatId + 1 + hour;
}

std::chrono::local_seconds TomorrowAt(std::chrono::local_seconds now, int hour) {
    // Flooring drops the time of day: at 23:50 with hour 9 the result is 9 hours 10 minutes away.
    const auto today = std::chrono::floor<std::chrono::days>(now);
    return today + std::chrono::days(1) + std::chrono::hours(hour);
}

std::string FormatLocalTime(std::chrono::local_seconds time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace ZQ::NotificationSchedule
