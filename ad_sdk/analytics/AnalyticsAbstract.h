#pragma once

#include "ad_sdk/analytics/AnalyticsTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace ZQ {

// One analytics service behind the fan-out. Every base body does nothing, so a backend
// overrides only what its service takes.
class AnalyticsAbstract {
  public:
    // As the mode of an event, Undefine means every backend. 1, 4 and 5 belong to services this
    // game does not have.
    enum class Mode { Undefine = 0, ProgressAnalytics = 2, AppAnalytics = 3, EventTracking = 6 };

    using Level = std::optional<std::string>;

    virtual ~AnalyticsAbstract() = default;

    virtual void Init() {}
    virtual void StartLevel(const std::string& /*level01*/, const Level& /*level02*/) {}
    virtual void FinishLevel(const std::string& /*level01*/, const Level& /*level02*/,
                             int /*score*/) {}
    virtual void FinishLevel(const std::string& /*level01*/, const Level& /*level02*/) {}
    virtual void FailLevel(const std::string& /*level01*/, const Level& /*level02*/) {}
    virtual void OnEvent(std::string_view /*eventName*/) {}
    virtual void OnEvent(std::string_view /*eventName*/, float /*value*/) {}
    virtual void OnEvent(std::string_view /*eventName*/, const AnalyticsParams& /*values*/) {}
    virtual void OnResume() {}
    virtual void OnPause() {}
    virtual void OnAdEvent(std::string_view /*adForm*/, std::string_view /*adAction*/,
                           std::string_view /*adType*/) {}
    virtual void OnRecommendEvent(std::string_view /*eventName*/, std::string_view /*value*/) {}
    virtual void OnBusinessEvent(std::string_view /*itemId*/, std::string_view /*currency*/,
                                 int /*amount*/, float /*price*/, std::string_view /*receipt*/) {}
    virtual void SetCustomDimension01(std::string_view /*s*/) {}
    virtual void SetCustomDimension02(std::string_view /*s*/) {}
    virtual void SetCustomDimension03(std::string_view /*s*/) {}
    virtual Mode GetMode() const { return Mode::Undefine; }

    // For the start-up's log line.
    virtual std::string_view Name() const = 0;
};

}  // namespace ZQ
