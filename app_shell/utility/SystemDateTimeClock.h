#pragma once

#include "app_shell/utility/IDateTimeClock.h"

namespace Velmora::scripts::Utility {

// The device's clock and time zone.
class SystemDateTimeClock final : public IDateTimeClock {
  public:
    std::chrono::sys_seconds UtcNow() const override;
    std::optional<std::chrono::year_month_day> LocalDate(
        std::chrono::sys_seconds moment) const override;
};

}  // namespace Velmora::scripts::Utility
