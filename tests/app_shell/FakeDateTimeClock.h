#pragma once

#include "app_shell/utility/IDateTimeClock.h"

#include <chrono>

namespace appshelltest {

// A wall clock in a time zone of a fixed offset from UTC, set and stepped by hand.
class FakeDateTimeClock final : public Velmora::scripts::Utility::IDateTimeClock {
  public:
    using Seconds = std::chrono::seconds;

    explicit FakeDateTimeClock(std::chrono::sys_seconds now, Seconds utcOffset = Seconds{0})
        : now_(now), utcOffset_(utcOffset) {}

    std::chrono::sys_seconds UtcNow() const override { return now_; }

    std::optional<std::chrono::year_month_day> LocalDate(
        std::chrono::sys_seconds moment) const override {
        const std::chrono::year_month_day date{
            std::chrono::floor<std::chrono::days>(moment + utcOffset_)};
        if (!date.ok()) return std::nullopt;
        return date;
    }

    void Set(std::chrono::sys_seconds now) { now_ = now; }
    void Advance(Seconds step) { now_ += step; }

  private:
    std::chrono::sys_seconds now_;
    Seconds utcOffset_;
};

// A UTC moment from its calendar parts.
inline std::chrono::sys_seconds Utc(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

}  // namespace appshelltest
