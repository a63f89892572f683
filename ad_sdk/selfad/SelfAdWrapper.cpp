/*
 * Connects the ad provider interface to the campaigns of SelfAd and to their window. OnInit passes
 * the configured addresses on, and an empty one leaves SelfAd to take its built-in address.
 * ShowInterstitial picks a campaign, its overload checks the conditions and opens the window, and
 * OnClosed reports the end. The weak reference uiInterstitial_ tells whether a window is up, so at
 * most one shows at a time.
 */
#include "ad_sdk/selfad/SelfAdWrapper.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/core/ZQLog.h"
#include "ad_sdk/selfad/SelfAd.h"
#include "ad_sdk/selfad/SelfAdInterstitial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ZQ {

SelfAdWrapper::SelfAdWrapper(HousePictureLoader loadPicture)
    : loadPicture_(std::move(loadPicture)) {}

// The flag goes first, because destroying the window can run its close action, which calls
// OnClosed here; with closing_ set no closed event goes out.
SelfAdWrapper::~SelfAdWrapper() {
    // Taken away with the provider: nobody is left to tell.
    closing_ = true;
    if (SelfAdInterstitial* window = uiInterstitial_.Get()) {
        uiInterstitial_.Reset();
        window->GetGameObject().GetScene().Destroy(window->GetGameObject());
    }
}

void SelfAdWrapper::OnInit() {
    const OptionsMap opts = AdConfig::GetOpts("own_opts");
    const std::string conf = AdConfig::GetOptAsString(opts, "conf", "");
    const std::string icon = AdConfig::GetOptAsString(opts, "icon_url", "");
    const std::string pic = AdConfig::GetOptAsString(opts, "pic_url", "");
    ChangeParent(goParent);
    ZQLog::Info("AdSdk selfad wrapper Init confUrl:" + conf);
    ZQLog::Info("AdSdk selfad wrapper Init iconUrl:" + icon);
    ZQLog::Info("AdSdk selfad wrapper Init picUrl:" + pic);
    if (SelfAd* selfAd = SelfAd::Instance()) selfAd->Init(conf, icon, pic);
}

// Counts for the next window; one that is already up stays under the canvas it was built on.
void SelfAdWrapper::ChangeParent(engine::GameObject* canvas) {
    goParent = canvas;
}

bool SelfAdWrapper::IsInterstitalLoaded() const {
    SelfAd* selfAd = SelfAd::Instance();
    return selfAd != nullptr && selfAd->InterstitialReady(true);
}

void SelfAdWrapper::ShowFailed(const char* why) {
    DebugLog(std::string("own Inti-ShowFailed: ") + why);
    // Told, so the caller's close action runs: game over must not wait for an ad that is not.
    SafeCallback(AdEvent::interstitial_show_failed);
}

void SelfAdWrapper::ShowInterstitial() {
    AdSdk* sdk = AdSdk::Instance();
    const bool allowed = sdk != nullptr && sdk->IsShowSelfAd();
    if (!allowed) {
        DebugLog(std::string("AdSdk.Instance.IsShowSelfAd() :") + (allowed ? "True" : "False"));
        ShowFailed("own ads not allowed");
        return;
    }
    // The desktop window counts as portrait unless the game turned landscape.
    const bool isPortrait = !sdk->IsLandscape();
    // Asked only once own ads are allowed, since GetInterstitial moves the campaign it returns to
    // the end of the list and a refused show would use up its turn.
    SelfAd* selfAd = SelfAd::Instance();
    ShowInterstitial(selfAd != nullptr ? selfAd->GetInterstitial(isPortrait) : nullptr,
                     "Interstitial");
}

void SelfAdWrapper::ShowInterstitial(std::shared_ptr<SelfAdCampaign> campaign,
                                     const std::string& tracking) {
    AdSdk* sdk = AdSdk::Instance();
    // Checked here too, for callers that bring their own campaign.
    if (sdk == nullptr || !sdk->IsShowSelfAd()) {
        ShowFailed("own ads not allowed");
        return;
    }
    if (!campaign) {
        ZQLog::Info("adUnit == null!!!!");
        ShowFailed("no campaign for the orientation");
        return;
    }
    if (goParent == nullptr || uiInterstitial_.Get() != nullptr) {
        ShowFailed(goParent == nullptr ? "no canvas" : "one is showing");
        return;
    }
    DebugLog("uiInterstitial == null create one!");
    // The id is logged before the campaign is moved into Show.
    ZQLog::Info("own interstitial shows campaign " + campaign->id);
    SelfAdInterstitial& window = SelfAdInterstitial::Show(
        *goParent, bannerPosition, std::move(campaign), tracking, !sdk->IsLandscape(), loadPicture_,
        [this] { OnClosed(); },
        [](const std::string& url) {
            if (AdSdk* ads = AdSdk::Instance()) ads->OpenUrl(url);
        });
    // Stored before the opened event, so a handler can already reach the window through Window or
    // OnBackKey.
    uiInterstitial_ = window;
    SafeCallback(AdEvent::interstitial_opened);
}

void SelfAdWrapper::OnClosed() {
    // Reset before the event, so a closed handler can show the next ad at once and is not refused
    // with "one is showing".
    uiInterstitial_.Reset();
    if (closing_) return;
    DebugLog("own Inti-Closed");
    SafeCallback(AdEvent::interstitial_closed);
}

SelfAdInterstitial* SelfAdWrapper::Window() const {
    return uiInterstitial_.Get();
}

// Returns true only when the key closed a window.
bool SelfAdWrapper::OnBackKey() {
    SelfAdInterstitial* window = uiInterstitial_.Get();
    if (window == nullptr || window->Ended()) return false;
    window->Close();
    return true;
}

}  // namespace ZQ
