/*
 * Turns the option map into settings: each field's initial value serves as the fallback for its
 * own option, and the result is then forced into range.
 */
#include "ad_sdk/ads/HouseAdSettings.h"

#include "ad_sdk/config/AdConfig.h"

#include <algorithm>

namespace ZQ {

HouseAdSettings HouseAdSettings::Parse(const OptionsMap& opts) {
    HouseAdSettings s;
    static constexpr int kMaxDelayMs = 60'000;
    // Limits a delay to between 0 and kMaxDelayMs: 90000 gives 60000, -5 gives 0.
    const auto ms = [&opts](std::string_view name, std::chrono::milliseconds fallback) {
        const int value = AdConfig::GetOptAsInt(opts, name, static_cast<int>(fallback.count()));
        return std::chrono::milliseconds(std::clamp(value, 0, kMaxDelayMs));
    };
    s.startDelay = ms("start_ms", s.startDelay);
    s.loadDelay = ms("load_ms", s.loadDelay);
    s.fillPercent = std::clamp(AdConfig::GetOptAsInt(opts, "fill", s.fillPercent), 0, 100);
    s.failPercent = std::clamp(AdConfig::GetOptAsInt(opts, "fail", s.failPercent), 0, 100);
    // Whole seconds from 1 to 60, so 0 becomes 1.
    s.showSeconds =
        std::clamp(AdConfig::GetOptAsInt(opts, "duration", static_cast<int>(s.showSeconds)), 1, 60);
    return s;
}

}  // namespace ZQ
