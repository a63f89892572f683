#pragma once

#include "ad_sdk/attribution/IAttributionService.h"
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZQ {

// The SDK's wrapper of the install-attribution service: its start, the game's own events, a
// purchase, and the ad views of the ad networks (an ad-view event per network, chosen by the
// network's short name in the provider's configuration name). What the service sends back about
// the install is never logged: it may identify the player.
class ZQAttribution : public Singleton<ZQAttribution> {
  public:
    ~ZQAttribution();

    // The service's event names: its purchase event with its parameters, and one ad-view event
    // per network with the one parameter that carries the provider.
    static constexpr std::string_view kPurchaseEvent = "af_purchase";
    static constexpr std::string_view kCurrencyParam = "af_currency";
    static constexpr std::string_view kRevenueParam = "af_revenue";
    static constexpr std::string_view kContentIdParam = "af_content_id";
    static constexpr std::string_view kAdViewParam = "af_adrev_ad_type";
    struct NetworkEvent {
        std::string_view shortName;
        std::string_view eventName;
    };
    // Tested in this order.
    static constexpr NetworkEvent kNetworkEvents[] = {
        {"medm", "af_ad_view_mediation"}, {"adm", "af_ad_view_admob"}, {"own", "af_ad_view_own"}};

    // The developer key is a setting and never logged.
    std::string DevKey;
    std::string iOS_AppId;
    bool isDebug = false;

    struct Platform {
        std::unique_ptr<IAttributionService> service;
        // The application's own identifier.
        std::string appIdentifier;
    };
    void SetPlatform(Platform platform) { platform_ = std::move(platform); }

    // Only the first call with a platform has effect. The debug mode is the SDK settings'
    // switch of this wrapper, off without the settings asset.
    void Init();
    void SetEvent(std::string_view eventName);
    void SetEvent(std::string_view eventName, const AttributionParams& atts);
    void SetPurchaseEvent(std::string_view pid, std::string_view currency, std::string_view price);

    // An ad provider's event: `provider` is its configuration name, `event` the event's name.
    // Only banner shows and opened interstitials and rewarded videos count.
    void OnAdEventCallback(std::string_view provider, std::string_view event);

    // The service's answers about the install: parsed, never logged, not used further.
    void OnConversionDataSuccess(const AttributionParams& conversionData);
    void OnConversionDataFail(std::string_view error);
    void OnAppOpenAttribution(const AttributionParams& attributionData);
    void OnAppOpenAttributionFailure(std::string_view error);

    bool inited() const { return inited_; }
    const AttributionParams& conversionData() const { return conversionData_; }

  private:
    std::optional<Platform> platform_;
    bool inited_ = false;
    // The orchestrator's ad events, heard from Init on.
    Messenger::ListenerId adEventListener_ = 0;
    AttributionParams conversionData_;
};

// The bridge to the tracking-authorization request of systems that ask the player first. This
// desktop asks nobody: the callback is kept for a platform that answers, and nothing in the
// game requests it.
struct ZQTrackingAuthorizationBrigde {
    using Callback = std::function<void(int status)>;
    static inline Callback OnReqIDFACallback;
    static void ReqIDFA(Callback callback) { OnReqIDFACallback = std::move(callback); }
};

}  // namespace ZQ
