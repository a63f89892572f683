/*
 * Forwards analytics events to one process-wide sink, which is not owned here and so must outlive
 * its use or be replaced through Install.
 */
#include "screens/common/GameAnalytics.h"

#include <string>

namespace Velmora::scripts::UI::GameAnalytics {

namespace {

Analytics::IAnalyticsEventSink*& Sink() {
    // Starts null, so events sent before Install are dropped silently.
    static Analytics::IAnalyticsEventSink* sink = nullptr;
    return sink;
}

}  // namespace

void Install(Analytics::IAnalyticsEventSink* sink) {
    Sink() = sink;
}

void Send(std::string_view eventName, const Analytics::AnalyticsParams& params) {
    if (Analytics::IAnalyticsEventSink* sink = Sink()) sink->OnEvent(eventName, params);
}

void SendValue(std::string_view eventName, int value) {
    Send(eventName, {{"value", std::to_string(value)}});
}

}  // namespace Velmora::scripts::UI::GameAnalytics
