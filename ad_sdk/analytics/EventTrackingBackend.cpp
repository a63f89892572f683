/*
 * Writes events and user properties as records of the local analytics service, filtering event
 * names itself. Init records the session with its settings; the event methods drop an invalid name
 * silently and record the rest. SetUserProperties skips the name check and keeps in setOnce_ the
 * names already sent with once, a set that starts empty with each new instance.
 */
#include "ad_sdk/analytics/EventTrackingBackend.h"

#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/platform/LocalAnalyticsService.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace ZQ {

namespace {

// The local offset from UTC ("+0100"), as the service stamps its events.
std::string LocalTimeZone() {
    return fmt::format("{:%z}", fmt::localtime(std::time(nullptr)));
}

}  // namespace

EventTrackingBackend::EventTrackingBackend(std::shared_ptr<LocalAnalyticsService> service,
                                           Config config)
    : service_(std::move(service)), config_(std::move(config)) {}

bool EventTrackingBackend::IsValidName(std::string_view eventName) {
    return !eventName.empty() && eventName.find(':') == std::string_view::npos;
}

void EventTrackingBackend::Init() {
    // Whether an id and an address are set, never what they are.
    ZQLog::Info(fmt::format("EventTracking init appId set:{0} serverUrl set:{1} debug:{2} log:{3}",
                            !config_.AppId.empty(), !config_.ServerUrl.empty(), config_.Debug,
                            config_.EnableLog));
    service_->Record("session", "initialize",
                     {{"debug", config_.Debug},
                      {"enable_log", config_.EnableLog},
                      {"time_zone", LocalTimeZone()},
                      {"auto_track", "all"}});
}

void EventTrackingBackend::OnEvent(std::string_view eventName) {
    if (IsValidName(eventName)) service_->Record("event", eventName);
}

void EventTrackingBackend::OnEvent(std::string_view eventName, float value) {
    if (!IsValidName(eventName)) return;
    // The number goes as text in the shortest form that reads back the same, so 0.1f is sent as
    // "0.1" and not as a widened double.
    service_->Record("event", eventName, {{"value", fmt::format("{}", value)}});
}

void EventTrackingBackend::OnEvent(std::string_view eventName, const AnalyticsParams& values) {
    if (!IsValidName(eventName)) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        params[key] = value;
    service_->Record("event", eventName, params);
}

void EventTrackingBackend::SetUserProperties(const UserProperties& properties, bool once) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : properties) {
        // insert reports false for a name already in the set: after {level: 1}, a second once call
        // with {level: 2, coins: 5} records coins alone. Within one call the first of two equal
        // names wins here; without once the last one does.
        if (once && !setOnce_.insert(name).second) continue;
        std::visit([&params, &name](const auto& v) { params[name] = v; }, value);
    }
    // With every property skipped there is nothing to set, so no empty record is written.
    if (params.empty()) return;
    service_->Record(once ? "user_set_once" : "user_set", "", params);
}

}  // namespace ZQ
