#pragma once

#include "ad_sdk/config/OptionsMap.h"

#include <chrono>
#include <string_view>

namespace ZQ {

// How the house network behaves, from the options of "house_opts": "start_ms" (its start-up),
// "load_ms" (each load), "fill" (percent of loads that bring an ad), "fail" (percent of loads
// that fail outright), "duration" (seconds a full-screen ad shows). Out-of-range values are
// clamped, unreadable ones keep the default.
struct HouseAdSettings {
    static constexpr std::string_view Key = "house_opts";

    std::chrono::milliseconds startDelay{300};
    std::chrono::milliseconds loadDelay{800};
    int fillPercent = 100;
    int failPercent = 0;
    double showSeconds = 5;

    static HouseAdSettings Parse(const OptionsMap& opts);
};

}  // namespace ZQ
