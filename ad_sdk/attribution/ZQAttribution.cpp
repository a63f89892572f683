/*
 * Passes purchases, game events and ad views to the attribution service held in platform_.
 * SetPlatform has to come before Init; Init starts the service once and then listens on the bus,
 * where an ad event leads to OnAdEventCallback, which picks the network's event name and ends in
 * SetEvent as purchases do. SetEvent drops what comes before a successful Init instead of keeping
 * it for later.
 */
#include "ad_sdk/attribution/ZQAttribution.h"

#include "ad_sdk/ads/AdBase.h"
#include "ad_sdk/ads/AdEvent.h"

#include "ad_sdk/core/MsgDefine.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/logic/AdLogicManager.h"

#include <fmt/format.h>

namespace ZQ {

namespace {
constexpr std::string_view kTag = "[ZQ.Attribution]";
}

ZQAttribution::~ZQAttribution() {
    // The listener captures this, so it has to be removed before the object is gone. The id is 0
    // until Init adds the listener.
    if (adEventListener_ != 0)
        Messenger::RemoveListener<AdBase*, AdEvent>(MsgDefine::MESSAGE_ADSDK_EVENT,
                                                    adEventListener_);
}

void ZQAttribution::Init() {
    // Returning here leaves inited_ unset, so a call made without a platform can be repeated once
    // there is one.
    if (inited_ || !platform_ || !platform_->service) return;
    inited_ = true;
    IAttributionService& service = *platform_->service;
    service.Init(DevKey, platform_->appIdentifier);
    ZQLog::Debug(kTag, "OnInit " + platform_->appIdentifier);
    const AdLogicManager* sdk = AdLogicManager::Instance();
    isDebug = sdk && sdk->settings() && sdk->settings()->isLogEnable;
    service.SetDebug(isDebug);
    ZQLog::Debug(kTag, fmt::format("isDebug: {0}", isDebug));
    service.Start();
    adEventListener_ = Messenger::AddListener<AdBase*, AdEvent>(
        MsgDefine::MESSAGE_ADSDK_EVENT, [this](AdBase* provider, AdEvent adEvent) {
            // A null provider becomes an empty name, which contains none of the networks' short
            // names and so brings no ad-view event.
            OnAdEventCallback(provider != nullptr ? provider->ToString() : std::string(),
                              ToString(adEvent));
        });
}

void ZQAttribution::SetEvent(std::string_view eventName) {
    SetEvent(eventName, {});
}

void ZQAttribution::SetEvent(std::string_view eventName, const AttributionParams& atts) {
    if (!inited_) return;
    platform_->service->SendEvent(eventName, atts);
    if (!isDebug) return;
    ZQLog::Debug("SetEvent", fmt::format("eventName: {0}", eventName));
    for (const auto& [key, value] : atts)
        ZQLog::Debug("Atts", fmt::format("{0}: {1}", key, value));
}

void ZQAttribution::SetPurchaseEvent(std::string_view pid, std::string_view currency,
                                     std::string_view price) {
    SetEvent(kPurchaseEvent, {{std::string(kCurrencyParam), std::string(currency)},
                              {std::string(kRevenueParam), std::string(price)},
                              {std::string(kContentIdParam), std::string(pid)}});
}

void ZQAttribution::OnAdEventCallback(std::string_view provider, std::string_view event) {
    if (event != "banner_show" && event != "interstitial_opened" && event != "rewardvideo_opened")
        return;
    ZQLog::Debug(kTag, fmt::format("OnAdEventCallback {0} : {1}", provider, event));
    // The first short name found anywhere in the provider's name decides, so a name with both
    // "medm" and "own" gives af_ad_view_mediation alone; a name with none of them sends nothing.
    for (const NetworkEvent& network : kNetworkEvents) {
        if (provider.find(network.shortName) == std::string_view::npos) continue;
        SetEvent(network.eventName, {{std::string(kAdViewParam), std::string(provider)}});
        return;
    }
}

void ZQAttribution::OnConversionDataSuccess(const AttributionParams& conversionData) {
    // A later answer replaces the earlier one whole; entries are not merged.
    conversionData_ = conversionData;
    ZQLog::Debug(kTag, fmt::format("OnConversionDataSuccess, {0} entries", conversionData.size()));
}

void ZQAttribution::OnConversionDataFail(std::string_view error) {
    ZQLog::Warning(kTag, fmt::format("OnConversionDataFail: {0}", error));
}

void ZQAttribution::OnAppOpenAttribution(const AttributionParams& attributionData) {
    ZQLog::Debug(kTag, fmt::format("OnAppOpenAttribution, {0} entries", attributionData.size()));
}

void ZQAttribution::OnAppOpenAttributionFailure(std::string_view error) {
    ZQLog::Warning(kTag, fmt::format("OnAppOpenAttributionFailure: {0}", error));
}

}  // namespace ZQ
