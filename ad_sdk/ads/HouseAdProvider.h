#pragma once

#include "ad_sdk/ads/AdBase.h"
#include "ad_sdk/ads/HouseAdScreen.h"
#include "ad_sdk/ads/HouseAdSettings.h"
#include "ad_sdk/ads/HouseAdThread.h"

#include <atomic>
#include <functional>
#include <memory>

namespace ZQ {

// The mediation provider, registered as `medm`, over our own house-ad network: no vendor SDK
// exists on this platform. It behaves like a real network: it starts and loads on its own
// thread, with the load delay, fill rate and failures of "house_opts", and reports through the
// orchestrator's queue; its interstitial and rewarded video are a full-screen placeholder with a
// countdown and a close (Escape closes early), its banner a strip at the bottom.
//
// The house network collects nothing about the player and sends nothing anywhere, so it has no
// consent to wait for. Header bidding is for the phone platforms only and stays off here.
class HouseAdProvider final : public AdBase {
  public:
    static constexpr const char* Name = "medm";

    // What the provider runs on; unset parts take the real ones (a worker thread, the view under
    // the canvas, the orchestrator's routines and queue, the engine's random numbers).
    struct Services {
        HousePictureLoader loadPicture;
        std::function<std::unique_ptr<IHouseAdThread>()> makeThread;
        std::function<std::unique_ptr<IHouseAdScreen>(engine::GameObject& canvas)> makeScreen;
        std::function<int(int max)> random;
        std::function<void(double seconds, std::function<void()>)> delayCallback;
        std::function<void(std::function<void()>)> toMainThread;
    };

    explicit HouseAdProvider(Services services = {});
    ~HouseAdProvider() override;

    std::string ToString() const override { return Name; }
    void OnInit() override;
    void OnRequestBanner() override { CreateBanner(); }
    void OnRequestInterstitial() override { LoadInterstitial(); }
    void OnRequestVideo() override { LoadRewardedAd(); }
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo() override;
    bool IsBannerLoaded() const override { return bannerLoaded; }
    bool IsInterstitalLoaded() const override { return interstitialReady_; }
    bool IsVideoLoaded() const override { return videoReady_; }
    void SetMute() override;
    bool IsMediationClass() const override { return true; }
    bool OnBackKey() override;

    void LoadInterstitial();
    void LoadRewardedAd();
    void CreateBanner();
    bool IsBiddingInited() const { return false; }

    const HouseAdSettings& Settings() const { return settings_; }
    bool IsShowingFullScreen() const;
    IHouseAdScreen* Screen();

  private:
    enum class Outcome { Filled, NoFill, Failed };
    Outcome Roll();
    // One load on the network's thread, after the load delay, ending in one of the notices.
    void Load(void (HouseAdProvider::*loaded)(), void (HouseAdProvider::*failed)(const char*));

    // The network's notices, on its thread.
    void OnSdkInitialized();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const char* message);
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const char* message);
    void OnBannerLoaded();
    void OnBannerLoadFailed(const char* message);
    // And on the main thread, from the screen.
    void OnInterstitialHidden();
    void OnRewardedHidden(bool rewarded);

    void Later(double seconds, std::function<void()> action);
    void OnMain(std::function<void()> action);

    Services services_;
    HouseAdSettings settings_;
    std::atomic<bool> interstitialReady_{false};
    std::atomic<bool> videoReady_{false};
    bool getReward = false;
    bool closing_ = false;
    std::unique_ptr<IHouseAdScreen> screen_;
    // Last, so its thread ends before anything its jobs touch.
    std::unique_ptr<IHouseAdThread> thread_;
};

}  // namespace ZQ
