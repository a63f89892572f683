#pragma once

#include <chrono>
#include <optional>

namespace Velmora::scripts::Utility {

// The wall clock as the player's calendar sees it: the current UTC time and the local date of
// any moment. Injected, so the day-by-day bookkeeping (login streaks) is tested without waiting
// for midnight and in any time zone.
class IDateTimeClock {
  public:
    virtual ~IDateTimeClock() = default;

    virtual std::chrono::sys_seconds UtcNow() const = 0;

    // The local calendar date of a UTC moment; none when the moment lies outside what the
    // calendar can express (a damaged stored time).
    virtual std::optional<std::chrono::year_month_day> LocalDate(
        std::chrono::sys_seconds moment) const = 0;
};

}  // namespace Velmora::scripts::Utility
