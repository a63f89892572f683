/*
 * Plays the part of an ad network: loads are posted to a worker thread with an outcome already
 * drawn, and end in a loaded or failed notice there. Loaded notices set flags that the main thread
 * reads before a show. Shows run on the main thread through a screen built on first use, and
 * closing an ad requests the next one. OnInit has to run first, because it creates the thread that
 * loads need. Work for the main thread goes through OnMain, and waits go through Later.
 */
#include "ad_sdk/ads/HouseAdProvider.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/ads/HouseAdView.h"
#include "ad_sdk/config/AdConfig.h"
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <chrono>

namespace ZQ {

namespace {

long long NowStamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

HouseAdProvider::HouseAdProvider(Services services) : services_(std::move(services)) {
    if (!services_.random)
        services_.random = [](int max) { return engine::Random::Shared().GetRandom(max); };
}

HouseAdProvider::~HouseAdProvider() {
    // An ad on screen is taken away with the provider; nobody is left to tell.
    closing_ = true;
    // The thread goes first, so no job is running while the screen is taken down. With closing_
    // already set, a close notice coming from the screen returns at once.
    thread_.reset();
    screen_.reset();
}

// With neither a service nor an orchestrator, the action is dropped without being run.
void HouseAdProvider::Later(double seconds, std::function<void()> action) {
    if (services_.delayCallback) {
        services_.delayCallback(seconds, std::move(action));
    } else if (AdSdk* sdk = AdSdk::Instance()) {
        sdk->DelayCallback(seconds, std::move(action));
    }
}

void HouseAdProvider::OnMain(std::function<void()> action) {
    if (services_.toMainThread) {
        services_.toMainThread(std::move(action));
    } else {
        AdSdk::ExecuteInUpdate(std::move(action));
    }
}

void HouseAdProvider::OnInit() {
    settings_ = HouseAdSettings::Parse(AdConfig::GetOpts(HouseAdSettings::Key));
    DebugLog(fmt::format("house network start: load {0} ms, fill {1}%, fail {2}%, show {3} s",
                         settings_.loadDelay.count(), settings_.fillPercent, settings_.failPercent,
                         settings_.showSeconds));
    // The settings are read before this point because the delays and percentages of later jobs
    // come from them.
    thread_ = services_.makeThread ? services_.makeThread() : std::make_unique<HouseAdThread>();
    thread_->Post(settings_.startDelay, [this] { OnSdkInitialized(); });
}

void HouseAdProvider::OnSdkInitialized() {
    DebugLog("house network initialised");
    SafeCallback(AdEvent::mediation_inited);
    // This notice runs on the network's thread, so reading the configuration is handed to the main
    // thread.
    OnMain([this] {
        const bool showGdpr = AdConfig::BoolValue("med_gdpr", false);
        // The house network gathers nothing, so consent never applies and no dialog opens.
        DebugLog(
            fmt::format("showGDPR:{0},sdkConfiguration.ConsentDialogState:DoesNotApply", showGdpr));
    });
}

// Two separate draws, so the fill rate applies only to loads that didn't fail. With failPercent 10
// and fillPercent 80, 10% fail, 72% fill and 18% have no fill. A percentage of 0 never happens and
// 100 always does.
HouseAdProvider::Outcome HouseAdProvider::Roll() {
    // Rolled on the main thread, so the seeded random numbers stay on one thread.
    if (services_.random(100) < settings_.failPercent) return Outcome::Failed;
    if (services_.random(100) >= settings_.fillPercent) return Outcome::NoFill;
    return Outcome::Filled;
}

void HouseAdProvider::Load(void (HouseAdProvider::*loaded)(),
                           void (HouseAdProvider::*failed)(const char*)) {
    // Before OnInit there is no thread, and a request ends here without any notice.
    if (!thread_) return;
    const Outcome outcome = Roll();
    // The job carries the finished outcome by value, so the worker never touches the random
    // source.
    thread_->Post(settings_.loadDelay, [this, outcome, loaded, failed] {
        if (outcome == Outcome::Filled) {
            (this->*loaded)();
        } else {
            (this->*failed)(outcome == Outcome::NoFill ? "no fill" : "network error");
        }
    });
}

void HouseAdProvider::LoadInterstitial() {
    DebugLog("Inti-Request");
    // Without an id nothing is posted, so neither a failure notice nor a retry follows.
    if (idInterstitail.empty()) {
        DebugLog("Inti-Request Error: id is empty!");
        return;
    }
    Load(&HouseAdProvider::OnInterstitialLoaded, &HouseAdProvider::OnInterstitialLoadFailed);
}

void HouseAdProvider::LoadRewardedAd() {
    DebugLog("RewardVideo-Request");
    if (idVideo.empty()) {
        DebugLog("RewardVideo-Request Error: id is empty!");
        return;
    }
    Load(&HouseAdProvider::OnRewardedLoaded, &HouseAdProvider::OnRewardedLoadFailed);
}

void HouseAdProvider::CreateBanner() {
    DebugLog("Banner-Request");
    if (idBanner.empty()) {
        DebugLog("Banner-Request Error: " + idBanner);
        return;
    }
    Load(&HouseAdProvider::OnBannerLoaded, &HouseAdProvider::OnBannerLoadFailed);
}

void HouseAdProvider::OnInterstitialLoaded() {
    DebugLog("Inti-Ready");
    interstitialRetry = 0;
    interstitialStamp = NowStamp();
    // Set after the retry count and the stamp. The flag is atomic, so a main thread that sees it
    // true also sees those two values.
    interstitialReady_ = true;
    SafeCallback(AdEvent::interstitial_loaded);
}

void HouseAdProvider::OnInterstitialLoadFailed(const char* message) {
    DebugLog("Inti-LoadFailed");
    interstitialReady_ = false;
    OnIntiLoadFailed(message);
    // Whether to retry is decided here on the network's thread, but the wait is started from the
    // main thread, where Later's timers belong.
    if (CanRetryIntiReq())
        OnMain([this] { Later(GetRetryInterval(), [this] { RequestInterstitial(); }); });
}

void HouseAdProvider::OnRewardedLoaded() {
    DebugLog("RewardedVideo-Ready");
    rewardVideoRetry = 0;
    rewardedVideoStamp = NowStamp();
    videoReady_ = true;
    SafeCallback(AdEvent::rewardvideo_loaded);
}

void HouseAdProvider::OnRewardedLoadFailed(const char* message) {
    DebugLog("RewardedVideo-LoadFailed");
    // Cleared before the failure is passed on, so whoever handles it no longer finds a video
    // ready.
    videoReady_ = false;
    OnRewardVideoFailed(message);
    if (CanRetryVideoReq())
        OnMain([this] { Later(GetRetryInterval(), [this] { RequestVideo(); }); });
}

void HouseAdProvider::OnBannerLoaded() {
    DebugLog("Banner-Ready");
    bannerRetry = 0;
    bannerLoaded = true;
    // Hidden until the orchestrator chooses it; queued before the event, so it runs first.
    OnMain([this] { HideBanner(); });
    SafeCallback(AdEvent::banner_loaded);
}

// Unlike the other two kinds, a failed banner starts no retry of its own here and leaves the
// matter to the base class.
void HouseAdProvider::OnBannerLoadFailed(const char* message) {
    DebugLog("Banner-LoadFailed");
    AdBase::OnBannerLoadFailed(message);
}

// Builds the screen on first need and returns null while there is no goParent, so callers have to
// check. A later call tries again once the parent is set.
IHouseAdScreen* HouseAdProvider::Screen() {
    if (!screen_ && goParent != nullptr) {
        screen_ = services_.makeScreen
                      ? services_.makeScreen(*goParent)
                      : std::make_unique<HouseAdView>(*goParent, services_.loadPicture);
    }
    return screen_.get();
}

bool HouseAdProvider::IsShowingFullScreen() const {
    return screen_ && screen_->IsShowingFullScreen();
}

void HouseAdProvider::ShowBanner() {
    if (IHouseAdScreen* screen = Screen()) screen->ShowBanner();
}

void HouseAdProvider::HideBanner() {
    // Uses screen_ and not Screen(), so the hide queued after each banner load doesn't build a
    // view just to hide it.
    if (screen_) screen_->HideBanner();
}

void HouseAdProvider::ShowInterstitial() {
    IHouseAdScreen* screen = IsInterstitalLoaded() ? Screen() : nullptr;
    // ShowFullScreen returning false is handled like an ad that isn't loaded: a failure event,
    // then a new request. The flag passed on closing is ignored, because an interstitial gives no
    // reward.
    if (screen != nullptr &&
        screen->ShowFullScreen(HouseAdKind::Interstitial, settings_.showSeconds,
                               [this](bool) { OnInterstitialHidden(); })) {
        // A loaded ad is good for one show. The next request waits until this one is closed.
        interstitialReady_ = false;
        DebugLog("Inti-Showed");
        SafeCallback(AdEvent::interstitial_opened);
        return;
    }
    DebugLog("Inti-ShowFailed");
    SafeCallback(AdEvent::interstitial_show_failed);
    Later(0, [this] { RequestInterstitial(); });
}

void HouseAdProvider::OnInterstitialHidden() {
    if (closing_) return;
    DebugLog("Inti-Closed");
    SafeCallback(AdEvent::interstitial_closed);
    Later(0, [this] { RequestInterstitial(); });
}

void HouseAdProvider::ShowRewardedVideo() {
    IHouseAdScreen* screen = IsVideoLoaded() ? Screen() : nullptr;
    if (screen != nullptr &&
        screen->ShowFullScreen(HouseAdKind::RewardedVideo, settings_.showSeconds,
                               [this](bool watched) { OnRewardedHidden(watched); })) {
        videoReady_ = false;
        // Cleared on opening, so a reward from an earlier video can't count for this one.
        getReward = false;
        DebugLog("RewardedVideo-Showed");
        SafeCallback(AdEvent::rewardvideo_opened);
        return;
    }
    getReward = false;
    DebugLog("RewardedVideo-ShowFailed");
    SafeCallback(AdEvent::rewardvideo_show_failed);
    Later(0, [this] { RequestVideo(); });
}

// A watched video sends rewardvideo_finished before rewardvideo_closed, so a listener knows of the
// reward by the time the ad closes. An early close sends only the second. The next video is
// requested in both cases.
void HouseAdProvider::OnRewardedHidden(bool rewarded) {
    if (closing_) return;
    if (rewarded) {
        DebugLog("RewardedVideo-ReceivedReward");
        getReward = true;
    }
    // The next frame, as the network's hidden notice is handled there.
    Later(0, [this] {
        if (getReward) {
            SafeCallback(AdEvent::rewardvideo_finished);
            getReward = false;
        }
        DebugLog("RewardedVideo-Closed");
        SafeCallback(AdEvent::rewardvideo_closed);
        RequestVideo();
    });
}

void HouseAdProvider::SetMute() {
    DebugLog("SetMute: house ads play no sound");
}

bool HouseAdProvider::OnBackKey() {
    // Without a screen the key isn't taken; otherwise the result says whether the screen closed a
    // full-screen ad.
    return screen_ && screen_->CloseFullScreen();
}

}  // namespace ZQ
