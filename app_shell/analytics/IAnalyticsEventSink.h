#pragma once

#include "ad_sdk/analytics/AnalyticsTypes.h"

#include <string_view>

namespace Velmora::scripts::Analytics {

// An event's parameters in the order they were added; numbers are written as decimal text.
using AnalyticsParams = ZQ::AnalyticsParams;

// Where the game's analytics events go (the game-analytics component and its fan-out).
class IAnalyticsEventSink {
  public:
    virtual ~IAnalyticsEventSink() = default;

    virtual void OnEvent(std::string_view eventName, const AnalyticsParams& params) = 0;
};

}  // namespace Velmora::scripts::Analytics
