#pragma once

#include "ad_sdk/ads/AdEvent.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace ZQ {

// One ad network behind the orchestrator (AdSdk). Its name is its key among the providers and
// the prefix of its configuration: "<name>_ids" holds its unit ids, "banner_opts", "full_opts",
// "video_opts", "rect_opts" and "rfull_opts" its priorities per format. A format with
// priority 0 is never requested and never chosen.
//
// Providers report everything through SafeCallback, from any thread; the orchestrator queues
// the reports to the main thread. The counters and loaded flags may be written from a
// network's thread too, so they are atomic; everything else is main-thread only.
class AdBase {
  public:
    using EventCallback = std::function<void(AdBase&, AdEvent)>;

    static constexpr std::string_view TAG = "[ZQ.AdBase]";

    AdBase() = default;
    virtual ~AdBase() = default;
    AdBase(const AdBase&) = delete;
    AdBase& operator=(const AdBase&) = delete;

    virtual std::string ToString() const { return "adbase"; }
    virtual void ChangeParent(engine::GameObject* canvas) { goParent = canvas; }
    // SetDefaultValue, SetActive(true), GetAdIds, then OnInit.
    virtual void Init(engine::GameObject* canvas, EventCallback callback);
    virtual void OnInit() {}
    virtual void OnRequestBanner() {}
    virtual void OnRequestRectangle() {}
    virtual void OnRequestInterstitial() {}
    virtual void OnRequestVideo() {}
    virtual void OnRequestRVInti() {}
    virtual void AddTestDevices(const std::vector<std::string>& /*deviceIds*/) {}
    virtual void SplashScreen() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void PresetBannerPosition(int x, int y) {
        bannerPosX = x;
        bannerPosY = y;
    }
    virtual void ShowInterstitial() {}
    virtual void ShowRewardedVideo() {}
    virtual void ShowRewardedInterstitial() {}
    virtual bool IsBannerLoaded() const { return false; }
    virtual bool IsInterstitalLoaded() const { return false; }
    virtual bool IsVideoLoaded() const { return false; }
    virtual bool IsRVInterstitalLoaded() const { return false; }
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void SetMute() {}
    virtual void SetBannerPosition(AdBannerPosition position) { bannerPosition = position; }
    virtual bool IsRectangleLoaded() const { return false; }
    virtual void ShowRectangle(int /*x*/, int /*y*/) {}
    virtual void HideRectangle() {}
    virtual bool IsMediationClass() const { return false; }
    // The back key while this provider covers the screen: true when it took the key (closed
    // its full-screen ad). Desktop players close an ad with Escape.
    virtual bool OnBackKey() { return false; }

    void SetDefaultValue(engine::GameObject* canvas, EventCallback callback);
    void SetActive(bool active);
    void GetPriority();
    void GetAdIds();

    // The request gates: the format switched on and its priority above 0, then the request
    // event and the network's load.
    void RequestBanner();
    void RequestInterstitial();
    void RequestVideo();
    void RequestRVInti();
    void RequestRectangle();

    // Load-failure bookkeeping; any thread.
    void OnBannerLoadFailed(std::string_view error);
    void OnIntiLoadFailed(std::string_view error);
    void OnRewardVideoFailed(std::string_view error);
    void OnRVIntiFailed(std::string_view error);

    bool CanRetryReq(int count) const { return count < retryTimes; }
    bool CanRetryBannerReq() const { return bannerRetry < retryTimes; }
    bool CanRetryIntiReq() const { return interstitialRetry < retryTimes; }
    bool CanRetryVideoReq() const { return rewardVideoRetry < retryTimes; }
    bool CanRetryRVIntiReq() const { return rvintiRetry < retryTimes; }
    int GetRetryInterval() const { return retryInterval; }

    // Any thread.
    void SafeCallback(AdEvent event);
    void DebugLog(std::string_view text) const;

    AdBannerPosition bannerPosition = AdBannerPosition::Bottom;
    int priorityBanner = 0;
    int priorityInterstitial = 0;
    int priorityVideo = 0;
    int priorityRectangle = 0;
    int priorityRVInti = 0;
    engine::GameObject* goParent = nullptr;
    std::string appKey;
    std::string idBanner;
    std::string idInterstitail;
    std::string idRVInti;
    std::string idVideo;
    std::string idRectangle;
    std::atomic<bool> bannerLoaded{false};
    std::atomic<bool> rectangleLoaded{false};
    std::atomic<bool> interstitialLoaded{false};
    std::atomic<bool> rvintiLoaded{false};
    int bannerPosX = 0;
    int bannerPosY = 0;
    int retryInterval = 10;
    int retryTimes = 5;
    std::atomic<int> bannerRetry{0};
    std::atomic<int> interstitialRetry{0};
    std::atomic<int> rewardVideoRetry{0};
    std::atomic<int> rectangleRetry{0};
    std::atomic<int> rvintiRetry{0};
    std::atomic<long long> bannerStamp{0};
    std::atomic<long long> interstitialStamp{0};
    std::atomic<long long> rewardedVideoStamp{0};
    std::atomic<long long> retangleStamp{0};
    std::atomic<long long> rvintiStamp{0};
    int bannerSize = 50;
    bool debugLog = true;

  private:
    EventCallback eventCallback_;
};

}  // namespace ZQ
