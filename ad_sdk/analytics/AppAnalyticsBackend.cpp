/*
 * Turns reports into records of the local analytics service, but only while ready_ is true. Init
 * asks the servicesReady_ callback and stores its answer; the report methods test that flag first,
 * so a report made before Init, or after a negative answer, is dropped without an error. Named
 * events must also pass the colon test in Takes, while ad and recommendation reports check
 * readiness alone.
 */
#include "ad_sdk/analytics/AppAnalyticsBackend.h"

#include "ad_sdk/platform/LocalAnalyticsService.h"

namespace ZQ {

AppAnalyticsBackend::AppAnalyticsBackend(std::shared_ptr<LocalAnalyticsService> service,
                                         std::function<bool()> servicesReady)
    : service_(std::move(service)), servicesReady_(std::move(servicesReady)) {}

void AppAnalyticsBackend::Init() {
    // An empty callback counts as not ready; calling it would throw std::bad_function_call.
    ready_ = servicesReady_ && servicesReady_();
    if (ready_) service_->Record("session", "initialize");
}

bool AppAnalyticsBackend::Takes(std::string_view eventName) const {
    return ready_ && eventName.find(':') == std::string_view::npos;
}

void AppAnalyticsBackend::OnEvent(std::string_view eventName) {
    if (Takes(eventName)) service_->Record("event", eventName);
}

void AppAnalyticsBackend::OnEvent(std::string_view eventName, float value) {
    if (!Takes(eventName)) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The parameter is keyed by the event's own name: "coins" with 2.5 gives {"coins": 2.5}.
    params[std::string(eventName)] = static_cast<double>(value);
    service_->Record("event", eventName, params);
}

void AppAnalyticsBackend::OnEvent(std::string_view eventName, const AnalyticsParams& values) {
    if (!Takes(eventName)) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated key keeps its first place and takes its last value.
    for (const auto& [key, value] : values)
        params[key] = value;
    service_->Record("event", eventName, params);
}

void AppAnalyticsBackend::OnAdEvent(std::string_view adForm, std::string_view adAction,
                                    std::string_view adType) {
    if (!ready_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params[std::string(adAction)] = adType;
    service_->Record("ad", adForm, params);
}

void AppAnalyticsBackend::OnRecommendEvent(std::string_view eventName, std::string_view value) {
    if (!ready_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params[std::string(eventName)] = value;
    service_->Record("recommend", eventName, params);
}

}  // namespace ZQ
