#pragma once

#include "app_shell/analytics/IAnalyticsEventSink.h"

#include <string_view>

// The screens' door to the game's analytics events ("guide_show", "rate_open"...): the
// application's sink, installed with the screens. Without one the events go nowhere.
namespace Velmora::scripts::UI::GameAnalytics {

void Install(Analytics::IAnalyticsEventSink* sink);
void Send(std::string_view eventName, const Analytics::AnalyticsParams& params = {});
// An event whose one parameter "value" is the number.
void SendValue(std::string_view eventName, int value);

}  // namespace Velmora::scripts::UI::GameAnalytics
