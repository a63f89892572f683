#pragma once

#include "ad_sdk/analytics/AnalyticsAbstract.h"

#include <memory>

namespace ZQ {

class LocalAnalyticsService;

// The game-analytics service: progression events, design events whose id carries the values of
// their parameters, and custom dimensions.
class ProgressAnalyticsBackend final : public AnalyticsAbstract {
  public:
    // At most this many parameter values go into a design event's id.
    static constexpr int kMaxIdParts = 4;

    explicit ProgressAnalyticsBackend(std::shared_ptr<LocalAnalyticsService> service);

    // The design event of a parameter map: the id is the name, then ":" and the value of each
    // entry in order whose key is not "value" and whose value is not empty, for at most four of
    // them; the value is the "value" entry read as a number, else 1.
    struct DesignEvent {
        std::string id;
        float value = 1.0f;
        bool operator==(const DesignEvent&) const = default;
    };
    static DesignEvent DesignEventOf(std::string_view eventName, const AnalyticsParams& values);

    void Init() override;
    void StartLevel(const std::string& level01, const Level& level02) override;
    void FinishLevel(const std::string& level01, const Level& level02, int score) override;
    void FinishLevel(const std::string& level01, const Level& level02) override;
    void FailLevel(const std::string& level01, const Level& level02) override;
    void OnEvent(std::string_view eventName) override;
    void OnEvent(std::string_view eventName, float value) override;
    void OnEvent(std::string_view eventName, const AnalyticsParams& values) override;
    void OnAdEvent(std::string_view adForm, std::string_view adAction,
                   std::string_view adType) override;
    void OnRecommendEvent(std::string_view eventName, std::string_view value) override;
    void OnBusinessEvent(std::string_view itemId, std::string_view currency, int amount,
                         float price, std::string_view receipt) override;
    void SetCustomDimension01(std::string_view s) override;
    void SetCustomDimension02(std::string_view s) override;
    void SetCustomDimension03(std::string_view s) override;
    Mode GetMode() const override { return Mode::ProgressAnalytics; }
    std::string_view Name() const override { return "ProgressAnalyticsBackend"; }

    bool Started() const { return started_; }

  private:
    void Progression(std::string_view status, const std::string& level01, const Level& level02,
                     std::optional<int> score);
    void Dimension(std::string_view which, std::string_view value);

    std::shared_ptr<LocalAnalyticsService> service_;
    bool started_ = false;
};

}  // namespace ZQ
