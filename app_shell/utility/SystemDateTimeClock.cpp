/*
 * Reads the system clock and turns a UTC moment into a date in the local time zone, giving no date
 * when the conversion fails.
 */
#include "app_shell/utility/SystemDateTimeClock.h"

#include <ctime>

namespace Velmora::scripts::Utility {

using namespace std::chrono;

sys_seconds SystemDateTimeClock::UtcNow() const {
    return floor<seconds>(system_clock::now());
}

std::optional<year_month_day> SystemDateTimeClock::LocalDate(sys_seconds moment) const {
    const std::time_t time = static_cast<std::time_t>(moment.time_since_epoch().count());
    std::tm local{};
    // localtime_r, not localtime: the latter shares one buffer with every other caller.
    if (::localtime_r(&time, &local) == nullptr) return std::nullopt;
    // tm counts years from 1900 and months from 0: 5 March 2024 arrives as 124, 2 and 5.
    const year_month_day date{year{local.tm_year + 1900},
                              month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace Velmora::scripts::Utility
