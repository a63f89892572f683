#pragma once

#include "ad_sdk/analytics/AnalyticsAbstract.h"

#include <memory>
#include <set>
#include <string>

namespace ZQ {

class LocalAnalyticsService;

// The event-tracking service: events with properties, and the player's user properties (set by
// the game directly, not through the fan-out's filters). Names that are empty or hold ":" are
// not events of this service.
class EventTrackingBackend final : public AnalyticsAbstract {
  public:
    // What the SDK settings tell the service (its project id and collection address are kept
    // here and never written to a log or a record).
    struct Config {
        std::string AppId;
        std::string ServerUrl;
        bool Debug = false;
        bool EnableLog = false;
    };

    EventTrackingBackend(std::shared_ptr<LocalAnalyticsService> service, Config config);

    static bool IsValidName(std::string_view eventName);

    void Init() override;
    void OnEvent(std::string_view eventName) override;
    void OnEvent(std::string_view eventName, float value) override;
    void OnEvent(std::string_view eventName, const AnalyticsParams& values) override;
    Mode GetMode() const override { return Mode::EventTracking; }
    std::string_view Name() const override { return "EventTrackingBackend"; }

    // Sets the properties, replacing earlier values; with `once`, a property already set this run
    // keeps its first value (the service behind a real build keeps that itself).
    void SetUserProperties(const UserProperties& properties, bool once = false);

  private:
    std::shared_ptr<LocalAnalyticsService> service_;
    Config config_;
    std::set<std::string, std::less<>> setOnce_;
};

}  // namespace ZQ
