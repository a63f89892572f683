/*
 * Turns the last login date, today and the stored count into the streak to report and, unless the
 * day is the same, to store.
 */
#include "app_shell/account/LoginSeries.h"

#include <algorithm>
#include <limits>

namespace Velmora::scripts::FrameworkComponents {

using namespace std::chrono;

LoginSeries CountLoginSeries(std::optional<year_month_day> lastLoginDate,
                             std::optional<year_month_day> today, std::int32_t storedSeries) {
    if (!lastLoginDate || !today) return LoginSeries{1, 1};
    if (*lastLoginDate == *today) return LoginSeries{1, std::nullopt};
    // Going through sys_days crosses month ends: 2026-03-01 gives 2026-02-28.
    const year_month_day yesterday{sys_days{*today} - days{1}};
    if (*lastLoginDate != yesterday) return LoginSeries{1, 1};
    // A damaged stored count must not overflow.
    const std::int32_t previous = std::max(storedSeries, 1);
    // Stored 4 gives 5; the largest value stays put.
    const std::int32_t series =
        previous == std::numeric_limits<std::int32_t>::max() ? previous : previous + 1;
    return LoginSeries{series, series};
}

}  // namespace Velmora::scripts::FrameworkComponents
