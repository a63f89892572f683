#pragma once

#include "ad_sdk/analytics/AnalyticsAbstract.h"
#include "ad_sdk/analytics/CustomDimensionRecord.h"
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/Singleton.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZQ {

// The one door through which the game and the SDK report analytics: every report fans out to
// the backends, one per analytics service. Reports made before Init wait in a cache and go out,
// in order, when Init has started every backend. A filter per backend mode may keep names away
// from that backend (the game keeps the event-tracking service to its chosen events).
//
// On the SDK's bus it hears the orchestrator's ad events, MESSAGE_ADSDK_EVENT with the provider
// and the event (AdBase*, AdEvent), and its errors, MESSAGE_ADSDK_ERROR_EVENT (AdSdkError).
//
// Main thread only.
class AnalyticsManager : public Singleton<AnalyticsManager> {
  public:
    using Mode = AnalyticsAbstract::Mode;
    using Level = AnalyticsAbstract::Level;
    using ValidEventNameDelegate = std::function<bool(std::string_view eventName)>;
    using Backends = std::vector<std::unique_ptr<AnalyticsAbstract>>;

    static constexpr std::string_view Tag = "[ZQ.ANALYTICS]";
    static constexpr std::string_view MESSAGE_ANALYTICS_INIT = "MESSAGE_ANALYTICS_INIT";
    // Reports waiting for Init beyond this push the oldest out (a run whose SDK never starts
    // must not grow without end).
    static constexpr std::size_t kMaxCachedEvents = 1000;

    enum class EventParamType { None = 0, Dict = 1, Float = 2, UserSet = 3, UserSetOnce = 4 };
    struct EventCache {
        EventParamType paramType = EventParamType::None;
        std::string eventName;
        float value = 0.0f;
        AnalyticsParams values;
        UserProperties properties;
        Mode mode = Mode::Undefine;
    };

    AnalyticsManager() = default;
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // Once: starts every backend in order, restores the custom dimensions, listens to the SDK's
    // bus, becomes ready, broadcasts MESSAGE_ANALYTICS_INIT and sends what waited.
    void Init(Backends backends);
    bool IsReady() const { return isReady_; }

    void SetModeValidEventNameDelegate(Mode mode, ValidEventNameDelegate filter);

    void OnEvent(std::string_view eventName, Mode mode = Mode::Undefine);
    void OnEvent(std::string_view eventName, float value, Mode mode = Mode::Undefine);
    void OnEvent(std::string_view eventName, const AnalyticsParams& values,
                 Mode mode = Mode::Undefine);
    // The map {eventName: text}.
    void OnEvent(std::string_view eventName, std::string_view text, Mode mode);

    // Level progress goes straight to the backends: made before Init, it reaches none.
    void StartLevel(const std::string& level01, const Level& level02 = std::nullopt);
    void FinishLevel(const std::string& level01, int score);
    void FinishLevel(const std::string& level01, const Level& level02, int score = 0);
    void FailLevel(const std::string& level01, const Level& level02 = std::nullopt);

    // An orchestrator event by its name ("banner_show"), from the provider of that name.
    void OnAdEvent(std::string_view providerName, std::string_view adEvent);
    // An orchestrator error by its number (1 remote configuration, 2 and 3 no-fill of an
    // interstitial or a rewarded video; any other number reports nothing).
    void OnAdSdkErrorEvent(int error);
    void OnAdRecommendEvent(std::string_view eventName, std::string_view value);
    void OnApplicationPause(bool paused);
    void BusinessEvent(std::string_view itemId, std::string_view currency, int amount, float price,
                       std::string_view receipt);

    void SetCustomDimension01(std::string_view value, bool save = true);
    void SetCustomDimension02(std::string_view value, bool save = true);
    void SetCustomDimension03(std::string_view value, bool save = true);

    // The player's user properties, for the event-tracking service alone (no filter); they wait
    // for Init like events do.
    void SetUserProperties(UserProperties properties, bool once = false);

    std::size_t CachedCount() const { return eventCacheList_.size(); }
    const std::vector<std::unique_ptr<AnalyticsAbstract>>& AnalyticsList() const {
        return analyticsList_;
    }

  private:
    void Report(EventCache record);
    void Flush();
    void Send(const EventCache& record);
    void ForEach(const std::function<void(AnalyticsAbstract&)>& call);
    void ListenToAdSdk();

    std::vector<std::unique_ptr<AnalyticsAbstract>> analyticsList_;
    bool isReady_ = false;
    std::map<Mode, ValidEventNameDelegate> eventNameDelegates_;
    std::deque<EventCache> eventCacheList_;
    bool warnedCacheFull_ = false;
    bool flushing_ = false;
    CustomDimensionRecord customDimension_;
    bool saveCustomDimension_ = false;
    Messenger::ListenerId adEventListener_ = 0;
    Messenger::ListenerId adErrorListener_ = 0;
};

}  // namespace ZQ
