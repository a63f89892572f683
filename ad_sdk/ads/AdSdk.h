#pragma once

#include "ad_sdk/ads/AdBase.h"
#include "ad_sdk/ads/AdEventQueue.h"
#include "ad_sdk/core/Singleton.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace ZQ {

using AdCreateAdItemCallback = std::function<std::unique_ptr<AdBase>(const std::string& name)>;
using AdBreakItemCallback = std::function<engine::GameObject*(engine::GameObject& canvas)>;
using AdCheckShowBannerCallback = std::function<bool()>;
using AdIsRemoveAdCallback = std::function<bool()>;
using AdIsMuteCallback = std::function<bool()>;
using AdOpenShowCallback = std::function<void()>;
using AdBannerStateCallback = std::function<void(bool)>;
using AdCheckShowSelfAdCallback = std::function<bool()>;

// The ad orchestrator. Start-up: waits for remote configuration, makes the configured
// providers through the start-up's factory and starts them (waterfall or mediation), asks them
// for ads. Provider events arrive on any thread and are handled once a frame on the main
// thread. Shows: the banner of the highest priority, a weighted choice by priority for
// interstitials and rewarded videos, the pacing of interstitials, resume ads.
//
// Every caller's result action runs exactly once: one is stored per pending show, only when
// the show starts, and a request that is refused or finds nothing answers at once.
//
// Time, randomness and the URL opener are injected (tests step them by hand). The owner calls
// Update once a frame with the real time elapsed.
class AdSdk : public Singleton<AdSdk> {
  public:
    static constexpr std::string_view TAG = "[ZQ.AdSdk]";
    static constexpr std::string_view ADSDK_VERSION = "3060";
    static constexpr AdBannerPosition BANNER_POSITION = AdBannerPosition::Bottom;
    // Configuration checks of the start-up, and the check after which the failure is told.
    static constexpr double ConfigPollSeconds = 0.2;
    static constexpr int ConfigPollsBeforeError = 100;

    using Clock = std::function<double()>;          // seconds, monotonic
    using RandomInt = std::function<int(int max)>;  // uniform in [0, max)
    using UrlOpener = std::function<void(const std::string& url)>;
    using PackageQuery = std::function<bool(const std::string& packageName)>;

    AdSdk();
    ~AdSdk();

    // --- start-up and dispatch ---
    void Init(engine::GameObject* canvas, AdCreateAdItemCallback createAdItem, bool autoShowBanner);
    bool isAdInited() const { return isAdInited_; }
    void setAdInited(bool value) { isAdInited_ = value; }
    bool isInited() const { return isInited_; }
    bool isRequestAd() const { return isRequestAd_; }
    bool isMediationInited() const { return isMediationInited_; }
    void SetAdBreakItemCallback(AdBreakItemCallback callback) {
        adBreakItemCallback = std::move(callback);
    }

    // Any thread.
    void OnAdEvent(AdBase& provider, AdEvent event);
    static void ExecuteInUpdate(std::function<void()> action);

    // One frame: queued events, then routines that are due.
    void Update(double elapsedSeconds);
    void FireEvent(AdBase* provider, AdEvent event);
    void StartReqAds();
    // Runs the action after `seconds` (0: in the next frame), on the main thread.
    void DelayCallback(double seconds, std::function<void()> action);

    bool IsMuteAd() const { return adIsMuteCallback ? adIsMuteCallback() : false; }
    bool IsRemoveAd() const { return isRemoveAdCallback ? isRemoveAdCallback() : false; }
    void SetMute();
    void SetAdItemActive(std::string_view name, bool active);
    void DebugLog(std::string_view text) const;

    // The providers in registration order.
    std::vector<AdBase*> Providers() const;
    AdBase* FindProvider(std::string_view name) const;

    // --- banners ---
    void ShowBanner() { DoShowBanner(); }
    void HideBanner();
    void DoShowBanner();
    void DoHideBanner();
    bool CanShowBanner() const;
    void AutoShowBanner();
    AdBase* CurrentBanner() const { return currentBanner_; }
    bool IsShowBanner() const { return isShowBanner_; }

    // --- interstitials ---
    using CloseAction = std::function<void()>;
    bool ShowSmartInterstitial(int times, const std::vector<std::string>* exclude,
                               CloseAction afterClose = {});
    bool ShowInterstitial(const std::vector<std::string>* exclude, CloseAction afterClose);
    AdBase* GetShowInterstitialItem(const std::vector<std::string>* exclude);
    bool IsInterstitialReady();
    bool IsInterstitialPending() const { return interstitialPending_; }
    bool IsVideoPending() const { return videoPending_; }

    // --- rewarded ---
    using VideoAction = std::function<void(bool)>;
    // The action gets true when the video was watched to the end; false when it was closed
    // early, failed to show, or none could be shown (answered at once then).
    void ShowRewardedVideo(VideoAction videoFinishCallback);
    void ShowRewardedVideo();
    bool IsVideoReady() const;
    int GetVideoReadyCount() const;
    AdBase* GetShowRewardVideo();
    void ShowRewardInterstitial(VideoAction callback);
    bool IsRewardInterstitialReady() const;
    void OnRewardInterstitialCallback(bool value);
    bool IsRectangleReady() const;

    // --- pause and resume ---
    void OnApplicationPause(bool paused);
    void SetShowResumeAdState(bool value);
    bool CanShowResumeAd() const { return canShowResumeAd_; }

    // Whether the own provider's cross-promotion may show: it is registered and the game's
    // hook (when set) allows it.
    bool IsShowSelfAd() const {
        return showSelfAd_ && (!checkShowSelfAdCallback || checkShowSelfAdCallback());
    }
    // Opens a link of remote data (a campaign's): http and https only, others logged.
    void OpenUrl(const std::string& url);

    // The back key: true when a provider's full-screen ad took it.
    bool OnBackKey();

    // --- orientation ---
    void SetOrientation(bool isLandscape, bool hideBanner, bool forceReqAd, double delay);
    bool IsLandscape() const { return isLandscape_; }

    // --- injection ---
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetRandom(RandomInt random) { random_ = std::move(random); }
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void SetPackageQuery(PackageQuery query) { packageQuery_ = std::move(query); }
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
    // Whether the player has rated the game (ads wait for it under "ad_after_rate").
    void SetRatedQuery(std::function<bool()> query) { ratedQuery_ = std::move(query); }
    double Now() const;

    // Hooks other parts set.
    AdCreateAdItemCallback createAdItemCallback;
    AdBreakItemCallback adBreakItemCallback;
    AdCheckShowBannerCallback checkShowBannerCallback;
    AdIsRemoveAdCallback isRemoveAdCallback;
    AdIsMuteCallback adIsMuteCallback;
    AdOpenShowCallback adOpenShowCallback;
    AdBannerStateCallback bannerStateCallback;
    AdCheckShowSelfAdCallback checkShowSelfAdCallback;

  private:
    struct Routine {
        double remaining;
        std::function<void()> action;
    };
    struct Registered {
        std::string name;
        std::unique_ptr<AdBase> provider;
    };

    void CheckConfig();
    void OnConfigReady();
    void Redirect();
    void DoInitAds();
    void DoInitMediationAds();
    void Register(std::string name, std::unique_ptr<AdBase> provider);
    bool HasFactory() const;
    std::unique_ptr<AdBase> MakeProvider(const std::string& name);
    void ParseRecommendOpt();
    void OnPause();
    void OnResume();
    void StartDelayedInterstitial(AdBase& provider);
    void ShowAdBreak(bool visible);
    bool UserRatedOrNotRequired() const;
    void SafeShowBannerStateCallback();
    void RunInterstitialClose();
    void RunVideoResult(bool value);
    static bool IsShowAdBreak(const std::string& name);

    static inline std::atomic<AdSdk*> live_{nullptr};
    AdEventQueue queue_;
    std::vector<Routine> routines_;
    std::vector<Registered> adList_;
    engine::GameObject* canvasGo_ = nullptr;
    engine::GameObject* adBreakObj_ = nullptr;
    bool isInited_ = false;
    bool isAdInited_ = false;
    bool isRequestAd_ = false;
    bool isMediationInited_ = false;
    bool isAutoShowBanner_ = true;
    bool isShowBanner_ = false;
    bool canShowResumeAd_ = true;
    bool isLandscape_ = false;
    bool showSelfAd_ = false;
    bool configErrorSent_ = false;
    int configPolls_ = 0;
    std::vector<std::string> recommendAds_;
    AdBase* currentBanner_ = nullptr;
    std::optional<double> pauseDT_;
    std::optional<double> latelyShowIntiDT_;
    // The one pending show of each kind and its caller's action.
    CloseAction pendingInterstitial_;
    bool interstitialPending_ = false;
    VideoAction rewardedVideoCallback_;
    bool videoPending_ = false;
    VideoAction rewardInterstitialCallback_;

    Clock clock_;
    RandomInt random_;
    UrlOpener urlOpener_;
    PackageQuery packageQuery_;
    std::string appVersion_;
    std::function<bool()> ratedQuery_;
};

// The query part of an address (after "?"), split at "&", each item at "="; the value of the
// last item with the name that splits into exactly two parts; "" when none.
std::string GetUrlParameter(std::string_view url, std::string_view name);
// Percent-escapes decoded.
std::string UnescapeUrl(std::string_view url);
// Only web addresses are ever opened.
bool IsWebUrl(std::string_view url);

}  // namespace ZQ
