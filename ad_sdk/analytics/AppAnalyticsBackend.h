#pragma once

#include "ad_sdk/analytics/AnalyticsAbstract.h"

#include <functional>
#include <memory>

namespace ZQ {

class LocalAnalyticsService;

// The app-analytics service: named events with parameters. It is there only when the platform's
// dependency check found its services; names with ":" (the SDK's own error events) stay out.
class AppAnalyticsBackend final : public AnalyticsAbstract {
  public:
    // `servicesReady` answers the start-up's dependency check; read once, at Init.
    AppAnalyticsBackend(std::shared_ptr<LocalAnalyticsService> service,
                        std::function<bool()> servicesReady);

    void Init() override;
    void OnEvent(std::string_view eventName) override;
    void OnEvent(std::string_view eventName, float value) override;
    void OnEvent(std::string_view eventName, const AnalyticsParams& values) override;
    void OnAdEvent(std::string_view adForm, std::string_view adAction,
                   std::string_view adType) override;
    void OnRecommendEvent(std::string_view eventName, std::string_view value) override;
    Mode GetMode() const override { return Mode::AppAnalytics; }
    std::string_view Name() const override { return "AppAnalyticsBackend"; }

    bool Ready() const { return ready_; }

  private:
    bool Takes(std::string_view eventName) const;

    std::shared_ptr<LocalAnalyticsService> service_;
    std::function<bool()> servicesReady_;
    bool ready_ = false;
};

}  // namespace ZQ
