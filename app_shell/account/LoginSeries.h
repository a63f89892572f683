#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Velmora::scripts::FrameworkComponents {

// The consecutive-day login count of one start.
struct LoginSeries {
    // What this start reports as "series_login_count".
    std::int32_t Reported = 1;
    // The count to store, or none to leave the stored one as it is.
    std::optional<std::int32_t> Stored;
};

// A start on the local day after the last one continues the streak (a stored 0 counts as 1, so
// the second day in a row gives 2). A start on the same day reports 1 and keeps the streak. Any
// other start (the first ever, one after a gap, one whose last date is unknown or later than
// today) begins a new streak at 1, so an old streak never resumes after a break.
LoginSeries CountLoginSeries(std::optional<std::chrono::year_month_day> lastLoginDate,
                             std::optional<std::chrono::year_month_day> today,
                             std::int32_t storedSeries);

}  // namespace Velmora::scripts::FrameworkComponents
