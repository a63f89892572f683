#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ::NotificationSchedule {

// Delays of the one-time reminders when the remote options give none, in hours.
inline constexpr std::string_view kDefaultHours = "24,72,120,360,480,600";

// The delays of one-time reminders: each comma-separated item of `timespan` (of kDefaultHours
// when empty) that reads as an integer, in hours; other items are skipped.
std::vector<std::chrono::seconds> OneTimeDelays(std::string_view timespan);

// The hours of the day of daily reminders: an item's integer, 0 for one outside 0 to 23, 18 for
// one that is not an integer; an item whose value equals the previous item's (the first compared
// with 0) is left out.
std::vector<int> DailyHours(std::string_view timespan);

// Each daily hour has its own id, so the reminders of one day do not replace one another.
int DailyReminderId(int hour);
// The id of the single daily reminder and of the repeating test reminder.
inline constexpr int kRepeatId = 1;

// Tomorrow's date at `hour`:00:00 of the day of `now`.
std::chrono::local_seconds TomorrowAt(std::chrono::local_seconds now, int hour);

// "yyyy-MM-dd HH:mm:ss".
std::string FormatLocalTime(std::chrono::local_seconds time);

}  // namespace ZQ::NotificationSchedule
