#include "ad_sdk/ads/AdBase.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/ZQLog.h"

#include <fmt/format.h>

namespace ZQ {

namespace {

// The integer option, or `current` when it is missing or not an integer.
int OptionOr(const OptionsMap& opts, const std::string& name, int current) {
    return AdConfig::GetOptAsInt(opts, name, current);
}

}  // namespace

void AdBase::Init(engine::GameObject* canvas, EventCallback callback) {
    SetDefaultValue(canvas, std::move(callback));
    SetActive(true);
    GetAdIds();
    OnInit();
}

void AdBase::SetDefaultValue(engine::GameObject* canvas, EventCallback callback) {
    if (const AdConfig* config = AdConfig::Instance()) {
        retryTimes = config->retry_times;
        retryInterval = config->retry_interval;
    }
    eventCallback_ = std::move(callback);
    goParent = canvas;
    bannerRetry = 0;
    interstitialRetry = 0;
    rewardVideoRetry = 0;
    rvintiRetry = 0;
    bannerLoaded = false;
    interstitialLoaded = false;
    rvintiLoaded = false;
}

void AdBase::SetActive(bool active) {
    DebugLog(fmt::format("SetActive {0}", active));
    if (active) {
        GetPriority();
    } else {
        priorityBanner = priorityInterstitial = priorityVideo = priorityRectangle = priorityRVInti =
            0;
    }
    DebugLog(fmt::format(
        "Priority priorityBanner:{0}, priorityInterstitial:{1}, "
        "priorityVideo:{2}, priorityRectangle:{3}, priorityRVInti:{4}",
        priorityBanner, priorityInterstitial, priorityVideo, priorityRectangle, priorityRVInti));
}

void AdBase::GetPriority() {
    const std::string name = ToString();
    priorityBanner = OptionOr(AdConfig::GetOpts("banner_opts"), name + "_b", priorityBanner);
    priorityInterstitial =
        OptionOr(AdConfig::GetOpts("full_opts"), name + "_f", priorityInterstitial);
    priorityVideo = OptionOr(AdConfig::GetOpts("video_opts"), name + "_v", priorityVideo);
    priorityRectangle = OptionOr(AdConfig::GetOpts("rect_opts"), name + "_r", priorityRectangle);
    priorityRVInti = OptionOr(AdConfig::GetOpts("rfull_opts"), name + "_rf", priorityRVInti);
}

void AdBase::GetAdIds() {
    const std::string name = ToString();
    const OptionsMap ids = AdConfig::GetOpts(name + "_ids");
    if (ids.empty()) {
        ZQLog::Info(TAG, "GetAdIds get ad ids failed.");
        return;
    }
    idBanner = AdConfig::GetOptAsString(ids, name + "_b", idBanner);
    idInterstitail = AdConfig::GetOptAsString(ids, name + "_f", idInterstitail);
    idVideo = AdConfig::GetOptAsString(ids, name + "_v", idVideo);
    idRectangle = AdConfig::GetOptAsString(ids, name + "_r", idRectangle);
    idRVInti = AdConfig::GetOptAsString(ids, name + "_rf", idRVInti);
    appKey = AdConfig::GetOptAsString(ids, "app_key", "");
    // The application key stays out of the log.
    ZQLog::Info(TAG, fmt::format("AdIds idBanner:{0},idInterstitail:{1},idVideo:{2},"
                                 "idRectangle:{3},idRVInti:{4}",
                                 idBanner, idInterstitail, idVideo, idRectangle, idRVInti));
}

namespace {

bool Switch(bool AdConfig::*flag) {
    const AdConfig* config = AdConfig::Instance();
    return config != nullptr && config->*flag;
}

}  // namespace

void AdBase::RequestBanner() {
    if (!Switch(&AdConfig::showBanner) || priorityBanner <= 0) return;
    SafeCallback(AdEvent::banner_request);
    OnRequestBanner();
}

void AdBase::RequestInterstitial() {
    if (!Switch(&AdConfig::showInterstitial) || priorityInterstitial <= 0) return;
    SafeCallback(AdEvent::interstitial_request);
    OnRequestInterstitial();
}

void AdBase::RequestVideo() {
    if (!Switch(&AdConfig::showRewardedVideo) || priorityVideo <= 0) return;
    SafeCallback(AdEvent::rewardvideo_request);
    OnRequestVideo();
}

void AdBase::RequestRVInti() {
    if (!Switch(&AdConfig::showRVInti) || priorityRVInti <= 0) return;
    SafeCallback(AdEvent::rvinterstitial_request);
    OnRequestRVInti();
}

void AdBase::RequestRectangle() {
    if (!Switch(&AdConfig::showRectangle) || priorityRectangle <= 0) return;
    SafeCallback(AdEvent::rectangle_request);
    OnRequestRectangle();
}

void AdBase::OnBannerLoadFailed(std::string_view /*error*/) {
    bannerLoaded = false;
    SafeCallback(AdEvent::banner_failed);
    ++bannerRetry;
}

void AdBase::OnIntiLoadFailed(std::string_view /*error*/) {
    interstitialLoaded = false;
    SafeCallback(AdEvent::interstitial_failed);
    ++interstitialRetry;
}

void AdBase::OnRewardVideoFailed(std::string_view /*error*/) {
    SafeCallback(AdEvent::rewardvideo_failed);
    ++rewardVideoRetry;
}

void AdBase::OnRVIntiFailed(std::string_view /*error*/) {
    ++rvintiRetry;
    SafeCallback(AdEvent::rvinterstitial_failed);
}

void AdBase::SafeCallback(AdEvent event) {
    if (eventCallback_) eventCallback_(*this, event);
}

void AdBase::DebugLog(std::string_view text) const {
    if (debugLog) ZQLog::Debug(TAG, ToString() + " " + std::string(text));
}

}  // namespace ZQ
