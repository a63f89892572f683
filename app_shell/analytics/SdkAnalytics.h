#pragma once

#include "app_shell/analytics/IAnalyticsEventSink.h"
#include "app_shell/analytics/IUserPropertySink.h"

namespace Velmora::scripts::Analytics {

// The shell's events (start-up downloads, the account's logins) and user properties, handed to
// the SDK's analytics fan-out. What arrives before the SDK has started waits there and goes out
// in order once it has; the fan-out writes each service's records to its file in the player's
// folder (analytics_progress.jsonl, analytics_app.jsonl, analytics_tracking.jsonl).
class SdkAnalytics final : public IAnalyticsEventSink, public IUserPropertySink {
  public:
    void OnEvent(std::string_view eventName, const AnalyticsParams& params) override;
    void SetUserProperty(std::string_view name, UserPropertyValue value) override;
    void SetUserPropertyOnce(std::string_view name, UserPropertyValue value) override;
};

}  // namespace Velmora::scripts::Analytics
