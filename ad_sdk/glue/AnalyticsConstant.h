#pragma once

#include <string_view>

namespace Velmora::scripts::Constant {

// The remote limits of the game's numbered analytics events. Each is an int text of remote
// configuration; an empty or unreadable value gives the default.
class AnalyticsConstant {
  public:
    static constexpr std::string_view kPlaceLimitKey = "analytics_classic_place_limit";
    static constexpr std::string_view kClearLimitKey = "analytics_classic_clear_limit";
    static constexpr std::string_view kStateLimitKey = "analytics_realtime_game_state_limit";

    static int GetPlaceBlockCountLimit();
    static int GetClassicBlockClearLimit();
    static int GetRealtimeStatePlayTimesLimit();
};

}  // namespace Velmora::scripts::Constant
