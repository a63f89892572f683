#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::scripts::Analytics {

// An event's parameters in the order they were added; numbers are written as decimal text.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// Where the game's analytics events go (the game-analytics component and its fan-out).
class IAnalyticsEventSink {
  public:
    virtual ~IAnalyticsEventSink() = default;

    virtual void OnEvent(std::string_view eventName, const AnalyticsParams& params) = 0;
};

}  // namespace Velmora::scripts::Analytics
