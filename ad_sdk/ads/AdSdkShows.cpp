// The orchestrator's choice among providers, the pacing of interstitials, the shows, banners
// and resume ads. Main thread only.
#include "ad_sdk/ads/AdSdk.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/Messenger.h"
#include "ad_sdk/core/MsgDefine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>

namespace ZQ {

namespace {

const AdConfig* Config() {
    return AdConfig::Instance();
}

// A null list excludes nobody; otherwise the whole name has to match, letter for letter.
bool Excluded(const std::vector<std::string>* exclude, const std::string& name) {
    return exclude != nullptr &&
           std::find(exclude->begin(), exclude->end(), name) != exclude->end();
}

// The weighted choice: each candidate (in order) weighs its priority; r is drawn in [0, total)
// and the first candidate whose running total is above r is chosen. A priority of 0 or less
// weighs nothing and is never chosen.
class WeightedPick {
  public:
    void Add(AdBase& provider, int priority) {
        // Clamping keeps a negative priority from lowering the running total, which Choose needs
        // to be in rising order. Priorities 3, 0 and 2 are stored as 3, 3 and 5.
        total_ += std::max(0, priority);
        candidates_.emplace_back(&provider, total_);
    }
    int Total() const { return total_; }
    AdBase* Choose(const AdSdk::RandomInt& random) const {
        // With no candidates, or none that weighs anything, the random source is not asked, so it
        // never gets an empty range.
        if (total_ <= 0) return nullptr;
        const int r = random(total_);
        for (const auto& [provider, cumulative] : candidates_) {
            // The comparison has to be strict. With stored totals 3, 3 and 5, a draw of 0 to 2
            // stops at the first candidate and 3 or 4 at the third; the second, of weight 0, can
            // never be reached.
            if (cumulative > r) return provider;
        }
        return nullptr;
    }

  private:
    std::vector<std::pair<AdBase*, int>> candidates_;
    int total_ = 0;
};

}  // namespace

// Rating matters only when adAfterRate is on. In that case a missing ratedQuery_ counts as not
// rated, so the ads behind this gate stay off.
bool AdSdk::UserRatedOrNotRequired() const {
    const AdConfig* config = Config();
    if (config == nullptr || !config->adAfterRate) return true;
    return ratedQuery_ && ratedQuery_();
}

// --- banners ---

bool AdSdk::CanShowBanner() const {
    const bool answer = checkShowBannerCallback ? checkShowBannerCallback() : true;
    DebugLog(fmt::format("CanShowBanner : {0}", answer));
    return answer;
}

// Chooses the loaded banner of the highest priority and makes it the current one. When a gate
// refuses or nothing is loaded it returns without touching the banner already on screen. The
// game's own callback is asked last, after the other conditions have passed.
void AdSdk::DoShowBanner() {
    const AdConfig* config = Config();
    if (config == nullptr || !config->showBanner || !UserRatedOrNotRequired() || IsRemoveAd() ||
        !CanShowBanner())
        return;
    AdBase* best = nullptr;
    for (const Registered& item : adList_) {
        AdBase& provider = *item.provider;
        const bool loaded = provider.IsBannerLoaded();
        DebugLog(fmt::format(" ad = {0}, IsBannerLoaded = {1}, priority = {2}", item.name, loaded,
                             provider.priorityBanner));
        if (!loaded) continue;
        // An equal priority keeps the earlier: the one showing, else the first in order.
        const bool better =
            best == nullptr || provider.priorityBanner > best->priorityBanner ||
            (provider.priorityBanner == best->priorityBanner && &provider == currentBanner_);
        // With priorities 5, 5 and 3 the first is kept, unless the second is the one on screen.
        // Calling this again therefore doesn't swap two equal networks back and forth.
        if (better) best = &provider;
    }
    if (best == nullptr) return;
    // The old banner has to go before currentBanner_ is replaced, because DoHideBanner hides
    // whatever that pointer names and then clears it. On a change of provider the state callback
    // therefore hears false first and the new state afterwards.
    if (currentBanner_ != nullptr && currentBanner_ != best) {
        DebugLog("Hide Current banner : " + currentBanner_->ToString());
        DoHideBanner();
    }
    DebugLog("Refresh banner!");
    currentBanner_ = best;
    best->ShowBanner();
    isShowBanner_ = true;
    SafeShowBannerStateCallback();
    Messenger::Broadcast<AdBase*, AdEvent>(MsgDefine::MESSAGE_ADSDK_EVENT, currentBanner_,
                                           AdEvent::banner_show);
}

// Clears isShowBanner_ as well, so AutoShowBanner won't bring the banner back unless
// isAutoShowBanner_ is set. DoHideBanner alone leaves that wish standing, which is what a change
// of provider needs.
void AdSdk::HideBanner() {
    isShowBanner_ = false;
    DoHideBanner();
}

void AdSdk::DoHideBanner() {
    // The listener is told even when there is no current banner, so hiding twice reports false
    // twice.
    if (bannerStateCallback) bannerStateCallback(false);
    if (currentBanner_ != nullptr) currentBanner_->HideBanner();
    currentBanner_ = nullptr;
}

// Once a banner has been shown, isShowBanner_ keeps this working without the automatic mode, until
// HideBanner or SetOrientation clears it.
void AdSdk::AutoShowBanner() {
    if (isAutoShowBanner_ || isShowBanner_) DoShowBanner();
}

void AdSdk::SafeShowBannerStateCallback() {
    if (bannerStateCallback)
        bannerStateCallback(currentBanner_ != nullptr && currentBanner_->IsBannerLoaded());
}

// --- interstitials ---

bool AdSdk::ShowSmartInterstitial(int times, const std::vector<std::string>* exclude,
                                  CloseAction afterClose) {
    const AdConfig* config = Config();
    if (config == nullptr || !config->showInterstitial) return false;
    // In this mode the count in times is ignored and only the seconds since the last show matter.
    // With show_cd 30 and a show at second 100, a call at 129 is refused and one at 130 passes.
    // Before the first show there is no stamp, so nothing holds it back.
    if (config->full_mode == AdConfig::FULL_MODE_CD) {
        if (config->show_cd > 0 && latelyShowIntiDT_ &&
            Now() - *latelyShowIntiDT_ < static_cast<double>(config->show_cd))
            return false;
    } else if (config->show_interval < 1 || times % config->show_interval != 0) {
        // With show_interval 3, the counts 3, 6 and 9 pass, and so does 0. An interval below 1
        // refuses every call, and testing it first keeps the remainder from dividing by zero.
        return false;
    }
    return ShowInterstitial(exclude, std::move(afterClose));
}

// True means that a show was accepted, not that an ad is on screen yet, as a delay may come first.
// On false afterClose is dropped without being called, so the caller has to go on by itself.
bool AdSdk::ShowInterstitial(const std::vector<std::string>* exclude, CloseAction afterClose) {
    const AdConfig* config = Config();
    if (config == nullptr || !config->showInterstitial || !UserRatedOrNotRequired() || IsRemoveAd())
        return false;
    // One show at a time: a request while one is on its way is refused, so the first
    // caller's action is never replaced and the second caller goes on at once.
    if (interstitialPending_) {
        DebugLog("ShowInterstitial refused: another interstitial is pending");
        return false;
    }
    AdBase* chosen = GetShowInterstitialItem(exclude);
    if (chosen == nullptr) {
        if (isRequestAd_)
            Messenger::Broadcast<AdSdkError>(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
                                             AdSdkError::interstitial_show_nofill);
        return false;
    }
    // The flag and the action are set before the start, because without a delay or a break the
    // provider's show runs inside that call.
    interstitialPending_ = true;
    pendingInterstitial_ = std::move(afterClose);
    StartDelayedInterstitial(*chosen);
    return true;
}

// Only loaded providers of positive priority that aren't excluded take part. Priorities 3 and 1
// give a total of 4, so the first gets three draws out of four. The log shows the total after each
// provider.
AdBase* AdSdk::GetShowInterstitialItem(const std::vector<std::string>* exclude) {
    WeightedPick pick;
    for (const Registered& item : adList_) {
        AdBase& provider = *item.provider;
        const bool loaded = provider.IsInterstitalLoaded();
        if (loaded && provider.priorityInterstitial > 0 && !Excluded(exclude, item.name))
            pick.Add(provider, provider.priorityInterstitial);
        DebugLog(
            fmt::format("ad = {0}, IsInterstitalLoaded = {1}, InterstitalPriority = {2}, "
                        "total = {3}",
                        item.name, loaded, provider.priorityInterstitial, pick.Total()));
    }
    return pick.Choose(random_);
}

// Looks only at the providers. ShowInterstitial can still refuse because of the configuration, the
// rating, removed ads or a show already pending.
bool AdSdk::IsInterstitialReady() {
    for (const Registered& item : adList_) {
        if (item.provider->IsInterstitalLoaded() && item.provider->priorityInterstitial > 0)
            return true;
    }
    return false;
}

bool AdSdk::IsShowAdBreak(const std::string& name) {
    const AdConfig* config = Config();
    if (config == nullptr) return false;
    return std::any_of(config->adBreaks.begin(), config->adBreaks.end(),
                       [&name](const std::string& fragment) {
                           // A fragment may match anywhere in the provider's name, so "med" covers
                           // "medm". Empty fragments are skipped because find would report them in
                           // every name.
                           return !fragment.empty() && name.find(fragment) != std::string::npos;
                       });
}

// Runs up to three stages: a random delay, a one-second break notice, then the ad. The provider is
// settled at the start and isn't asked again whether it is loaded, so its ShowInterstitial must
// cope with an ad that is gone. The stages hold its address, so it has to outlive them.
void AdSdk::StartDelayedInterstitial(AdBase& provider) {
    const AdConfig* config = Config();
    // The upper bound is not included: show_delay 3 gives 0, 1 or 2 seconds. A show_delay of 0 or
    // less makes no draw.
    const int delay = config != nullptr && config->show_delay > 0 ? random_(config->show_delay) : 0;
    const std::string name = provider.ToString();
    AdBase* chosen = &provider;
    const auto show = [this, chosen](bool withBreak) {
        // Turned off before the ad opens, so that returning to the application while it is up
        // doesn't make OnResume start another one.
        SetShowResumeAdState(false);
        chosen->ShowInterstitial();
        // Stamped when the ad is shown and not when it was asked for, so the cooldown in
        // ShowSmartInterstitial doesn't count the delay or the break. Resume interstitials pass
        // here too and restart that cooldown.
        latelyShowIntiDT_ = Now();
        DebugLog(fmt::format("ShowIntiCD lately : {0}", *latelyShowIntiDT_));
        // The notice is taken away only after the provider has been told to show, so it stays up
        // until then.
        if (withBreak) ShowAdBreak(false);
    };
    const auto afterDelay = [this, name, show] {
        // Asked after the delay, so the callback and canvas that count are those present at that
        // moment. If either is missing, the ad is shown without a notice.
        if (IsShowAdBreak(name) && adBreakItemCallback && canvasGo_ != nullptr) {
            ShowAdBreak(true);
            DelayCallback(1.0, [show] { show(true); });
            return;
        }
        show(false);
    };
    if (delay > 0) {
        DelayCallback(delay, afterDelay);
    } else {
        afterDelay();
    }
}

// The notice is built on the first show and then reused; hiding one that was never built does
// nothing. If the callback returns null, nothing is shown and the next show asks it again.
void AdSdk::ShowAdBreak(bool visible) {
    if (adBreakObj_ == nullptr && visible && adBreakItemCallback && canvasGo_ != nullptr) {
        adBreakObj_ = adBreakItemCallback(*canvasGo_);
        if (adBreakObj_ != nullptr) {
            adBreakObj_->Transform().SetAnchoredPosition({0, 0});
            adBreakObj_->SetActive(false);
        }
    }
    if (adBreakObj_ == nullptr) return;
    // Repeated at each show, because other views may have been added to the canvas after this one.
    if (visible) adBreakObj_->SetAsLastSibling();
    adBreakObj_->SetActive(visible);
}

// --- rewarded ---

void AdSdk::ShowRewardedVideo(VideoAction videoFinishCallback) {
    const AdConfig* config = Config();
    // Every road that shows nothing answers at once: a caller waiting for the result (the
    // revival) must never be left waiting.
    const auto refuse = [&videoFinishCallback] {
        if (videoFinishCallback) videoFinishCallback(false);
    };
    // Neither IsRemoveAd nor the rating is asked here, unlike for interstitials. A request while a
    // video is pending gets false and leaves the first caller's callback in place.
    if (!isInited_ || config == nullptr || !config->showRewardedVideo || videoPending_) {
        refuse();
        return;
    }
    AdBase* chosen = GetShowRewardVideo();
    if (chosen == nullptr) {
        if (isRequestAd_)
            Messenger::Broadcast<AdSdkError>(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
                                             AdSdkError::rewardvideo_show_nofill);
        refuse();
        return;
    }
    videoPending_ = true;
    // Moved only after the last possible refusal, since refuse calls this same object through a
    // reference and would find it emptied.
    rewardedVideoCallback_ = std::move(videoFinishCallback);
    SetShowResumeAdState(false);
    chosen->ShowRewardedVideo();
}

// For callers that wait for no result, such as the resume ad; with an empty action a refusal is
// silent.
void AdSdk::ShowRewardedVideo() {
    ShowRewardedVideo(VideoAction());
}

bool AdSdk::IsVideoReady() const {
    const AdConfig* config = Config();
    // Only a provider that can be chosen counts: one of priority 0 is never shown.
    return config != nullptr && config->showRewardedVideo && GetVideoReadyCount() > 0;
}

int AdSdk::GetVideoReadyCount() const {
    int count = 0;
    for (const Registered& item : adList_) {
        if (item.provider->IsVideoLoaded() && item.provider->priorityVideo > 0) ++count;
    }
    return count;
}

AdBase* AdSdk::GetShowRewardVideo() {
    WeightedPick pick;
    for (const Registered& item : adList_) {
        AdBase& provider = *item.provider;
        const bool loaded = provider.IsVideoLoaded();
        // No priority test is needed here, because Add gives a priority of 0 or less no weight.
        if (loaded) pick.Add(provider, provider.priorityVideo);
        DebugLog(fmt::format(" ad = {0}, IsVideoLoaded = {1}, priority = {2}, total = {3}",
                             item.name, loaded, provider.priorityVideo, pick.Total()));
    }
    return pick.Choose(random_);
}

void AdSdk::ShowRewardInterstitial(VideoAction callback) {
    // Stored before any check, because the refusals below answer through
    // OnRewardInterstitialCallback, which reads this member.
    rewardInterstitialCallback_ = std::move(callback);
    const AdConfig* config = Config();
    if (config == nullptr || !config->showRVInti) {
        OnRewardInterstitialCallback(false);
        return;
    }
    WeightedPick pick;
    for (const Registered& item : adList_) {
        AdBase& provider = *item.provider;
        const bool loaded = provider.IsRVInterstitalLoaded();
        if (loaded) pick.Add(provider, provider.priorityRVInti);
        DebugLog(
            fmt::format("Show Reward Interstitial ad = {0}, IsRVInterstitalLoaded = {1}, "
                        "priority = {2}, total = {3}",
                        item.name, loaded, provider.priorityRVInti, pick.Total()));
    }
    AdBase* chosen = pick.Choose(random_);
    if (chosen == nullptr) {
        if (isRequestAd_)
            Messenger::Broadcast<AdSdkError>(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT,
                                             AdSdkError::rewardinti_show_nofill);
        OnRewardInterstitialCallback(false);
        return;
    }
    SetShowResumeAdState(false);
    chosen->ShowRewardedInterstitial();
}

bool AdSdk::IsRewardInterstitialReady() const {
    const AdConfig* config = Config();
    if (config == nullptr || !config->showRVInti) return false;
    return std::any_of(adList_.begin(), adList_.end(), [](const Registered& item) {
        return item.provider->IsRVInterstitalLoaded();
    });
}

void AdSdk::OnRewardInterstitialCallback(bool value) {
    // The action is taken out and the member emptied before the call. The action may then ask for
    // another ad and store a new callback without losing it, and a second notice finds nothing to
    // call.
    VideoAction action = std::move(rewardInterstitialCallback_);
    rewardInterstitialCallback_ = nullptr;
    if (action) action(value);
}

bool AdSdk::IsRectangleReady() const {
    const AdConfig* config = Config();
    if (config == nullptr || !config->showRectangle) {
        DebugLog("IsRectangleReady is showRectangle: false");
        return false;
    }
    if (!UserRatedOrNotRequired()) {
        DebugLog("IsRectangleReady user not rated.");
        return false;
    }
    return std::any_of(adList_.begin(), adList_.end(),
                       [](const Registered& item) { return item.provider->IsRectangleLoaded(); });
}

// --- pause and resume ---

void AdSdk::OnApplicationPause(bool paused) {
    // Until isAdInited_ is set, pauses leave no stamp and resumes start no ad. Afterwards OnResume
    // decides on its ad before the providers hear of the change.
    if (!isAdInited_) return;
    if (paused) {
        OnPause();
    } else {
        OnResume();
    }
    for (Registered& item : adList_)
        item.provider->OnPause(paused);
}

void AdSdk::OnPause() {
    pauseDT_ = Now();
}

void AdSdk::OnResume() {
    const AdConfig* config = Config();
    if (config == nullptr || config->adResume < 1 || !canShowResumeAd_) return;
    // A resume without a recorded pause counts as 0 minutes away. With video_menu 2, an absence of
    // 90 seconds is 1.5 minutes and shows nothing, while 120 seconds is enough.
    const double minutes = pauseDT_ ? (Now() - *pauseDT_) / 60.0 : 0.0;
    if (minutes < static_cast<double>(config->video_menu)) return;
    // Mode 1 shows an interstitial, mode 2 prefers a video and falls back to an interstitial, and
    // mode 3 leaves the ad to adOpenShowCallback. Interstitials here skip the pacing of
    // ShowSmartInterstitial but keep the gates of ShowInterstitial.
    switch (config->adResume) {
        case 1:
            ShowInterstitial(nullptr, {});
            break;
        case 2:
            if (IsVideoReady()) {
                ShowRewardedVideo();
            } else {
                ShowInterstitial(nullptr, {});
            }
            break;
        case 3:
            if (adOpenShowCallback) adOpenShowCallback();
            break;
        default:
            break;
    }
}

// The value lasts until the next call: after a full-screen show has turned resume ads off, they
// stay off until true is passed.
void AdSdk::SetShowResumeAdState(bool value) {
    canShowResumeAd_ = value;
    DebugLog(fmt::format("SetShowResumeAdState:{0}", value));
}

void AdSdk::SetOrientation(bool isLandscape, bool hideBanner, bool forceReqAd, double delay) {
    isLandscape_ = isLandscape;
    DebugLog(fmt::format("SetOrientation isLandscape:{0},force:{1}hideBanner:{2}", isLandscape,
                         forceReqAd, hideBanner));
    if (hideBanner) {
        // Cleared along with the hiding, or the next AutoShowBanner would bring the banner back.
        isShowBanner_ = false;
        DoHideBanner();
    }
    // A request made before isAdInited_ is set is dropped, not kept for later.
    if (forceReqAd && isAdInited_) DelayCallback(delay, [this] { StartReqAds(); });
}

}  // namespace ZQ
