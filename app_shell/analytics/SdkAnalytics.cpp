/*
 * Passes events and user properties on to the SDK's analytics manager and keeps no state of its
 * own. Each call looks the manager up afresh, and when there is none the call does nothing.
 * Properties first go through PropertyOf, which wraps name and value in the SDK's own types.
 */
#include "app_shell/analytics/SdkAnalytics.h"

#include "ad_sdk/analytics/AnalyticsManager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Velmora::scripts::Analytics {

namespace {

ZQ::UserProperties PropertyOf(std::string_view name, const UserPropertyValue& value) {
    ZQ::UserPropertyValue sdkValue;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sdkValue = *number;
    } else {
        // Dates reach the SDK as UTC text, such as 2026-12-26T11:00:00Z.
        sdkValue = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::get<std::chrono::sys_seconds>(value));
    }
    return {{std::string(name), std::move(sdkValue)}};
}

}  // namespace

void SdkAnalytics::OnEvent(std::string_view eventName, const AnalyticsParams& params) {
    if (ZQ::AnalyticsManager* analytics = ZQ::AnalyticsManager::Instance())
        analytics->OnEvent(eventName, params);
}

void SdkAnalytics::SetUserProperty(std::string_view name, UserPropertyValue value) {
    if (ZQ::AnalyticsManager* analytics = ZQ::AnalyticsManager::Instance())
        analytics->SetUserProperties(PropertyOf(name, value));
}

void SdkAnalytics::SetUserPropertyOnce(std::string_view name, UserPropertyValue value) {
    // Whether a value was set before is not checked here; a repeated call is forwarded again with
    // the once flag.
    if (ZQ::AnalyticsManager* analytics = ZQ::AnalyticsManager::Instance())
        analytics->SetUserProperties(PropertyOf(name, value), /*once=*/true);
}

}  // namespace Velmora::scripts::Analytics
