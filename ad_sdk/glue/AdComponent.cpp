#include "ad_sdk/glue/AdComponent.h"

#include "ad_sdk/ads/AdSdk.h"
#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/IAdventureMapForm.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "framework/ui/UIGroup.h"
#include "framework/ui/UIManager.h"

#include <nlohmann/json.hpp>

namespace Velmora::scripts::FrameworkComponents {

AdConstant::AdSwitch AdConstant::ParseAdSwitch(std::string_view text) {
    AdSwitch adSwitch;
    if (text.empty()) return adSwitch;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        // Also a text that is not JSON at all (discarded parse): every placement stays on.
        if (!parsed.is_null())
            engine::Log::Warning("AdComponent - ad_switch is not an object; every ad allowed");
        return adSwitch;
    }
    for (const auto& [scene, value] : parsed.items()) {
        if (value.is_boolean()) adSwitch.emplace(scene, value.get<bool>());
    }
    return adSwitch;
}

AdConstant::AdSwitch AdConstant::GetAdSwitch() {
    return ParseAdSwitch(ZQ::AdConfig::StringValue("ad_switch", ""));
}

bool AdComponent::IsTrackingValidName(std::string_view eventName) {
    if (eventName.empty()) return false;
    for (std::string_view fragment : TrackingValidNames)
        if (eventName.find(fragment) != std::string_view::npos) return true;
    return false;
}

void AdComponent::ReportAdShow(bool success, std::string_view type,
                               const DataStruct::AdShowParam& param) {
    try {
        if (ZQ::AnalyticsManager* analytics = ZQ::AnalyticsManager::Instance())
            analytics->OnEvent("ad_view",
                               ZQ::AnalyticsParams{{"ad_type", std::string(type)},
                                                   {"ad_result", success ? "success" : "fail"},
                                                   {"ad_source", param.AdScene.value_or("")}});
    } catch (const std::exception& e) {
        // A report never stands between the player and the game.
        engine::Log::Warning("AdComponent - ad_view not reported: {0}", e.what());
    }
}

void AdComponent::Init() {
    if (sdkStartup_.IsValid()) return;
    if (ui_ != nullptr) {
        if (GameFramework::UIGroup* group = ui_->GetUIGroup(UIManagerComponent::kAdBreakGroup))
            adCanvas_ = &group->GroupObject();
    }
    if (adCanvas_ == nullptr)
        engine::Log::Warning("AdComponent - No '{0}' UI group; the SDK starts without its canvas",
                             UIManagerComponent::kAdBreakGroup);
    sdkStartup_ = StartSdk();
}

engine::Task<void> AdComponent::StartSdk() {
    co_await engine::NextFrame();
    if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance())
        ads->checkShowBannerCallback = [] { return CheckShowBannerCallback(); };
    if (ZQ::AdLogicManager* sdk = ZQ::AdLogicManager::Instance()) {
        if (showAds_)
            sdk->SetOrchestratorStart({adCanvas_, AdConstant::IsAutoShowBanner, loadPicture_});
        sdk->Init(adCanvas_);
    }
    if (ZQ::AnalyticsManager* analytics = ZQ::AnalyticsManager::Instance())
        analytics->SetModeValidEventNameDelegate(ZQ::AnalyticsAbstract::Mode::EventTracking,
                                                 &AdComponent::IsTrackingValidName);
}

void AdComponent::ShowBanner() {
    if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance()) ads->ShowBanner();
}

void AdComponent::HideBanner() {
    if (ZQ::AdSdk* ads = ZQ::AdSdk::Instance()) ads->HideBanner();
}

bool AdComponent::AllowsBanner(const GameFramework::UIFormLogic* topForm) {
    return dynamic_cast<const UI::IAdventureMapForm*>(topForm) == nullptr;
}

bool AdComponent::CheckShowBannerCallback() {
    UIManagerComponent* manager = GameEntry::UIManager;
    return manager == nullptr || AllowsBanner(manager->GetTopUIForm());
}

bool AdComponent::CheckIsSceneShowAd(const std::optional<std::string>& sceneName,
                                     const AdConstant::AdSwitch& adSwitch) {
    if (!sceneName || sceneName->empty()) return true;
    const auto found = adSwitch.find(*sceneName);
    return found == adSwitch.end() || found->second;
}

bool AdComponent::CheckIsSceneShowAd(const std::optional<std::string>& sceneName) {
    return CheckIsSceneShowAd(sceneName, AdConstant::GetAdSwitch());
}

bool AdComponent::ShowInterstitial(Callback callback, const DataStruct::AdShowParam& param) {
    const std::string scene = param.AdScene.value_or("");
    if (!CheckIsSceneShowAd(param.AdScene)) {
        engine::Log::Info("AdComponent - interstitial '{0}' switched off", scene);
        if (callback) callback();
        return false;
    }
    ZQ::AdSdk* ads = ZQ::AdSdk::Instance();
    const std::vector<std::string>* exclude = param.exclude.empty() ? nullptr : &param.exclude;
    if (ads != nullptr && ads->ShowSmartInterstitial(0, exclude, callback)) {
        engine::Log::Info("AdComponent - interstitial '{0}' shows", scene);
        ReportAdShow(true, "interstitial", param);
        return true;
    }
    engine::Log::Info("AdComponent - no interstitial for '{0}'", scene);
    if (callback) callback();
    ReportAdShow(false, "interstitial", param);
    return false;
}

bool AdComponent::IsRewardedVideoReady() const {
    const ZQ::AdSdk* ads = ZQ::AdSdk::Instance();
    return ads != nullptr && ads->IsVideoReady();
}

bool AdComponent::ShowRewardedVideo(VideoCallback callback,
                                    const DataStruct::AdShowParam& param) {
    ZQ::AdSdk* ads = ZQ::AdSdk::Instance();
    if (ads == nullptr || !ads->IsVideoReady() || ads->IsVideoPending()) {
        engine::Log::Info("AdComponent - no rewarded video ready");
        ReportAdShow(false, "rewarded", param);
        if (callback) callback(false);
        return false;
    }
    ads->ShowRewardedVideo([callback = std::move(callback), param](bool success) {
        engine::Log::Info("AdComponent - rewarded video watched to the end: {0}", success);
        ReportAdShow(success, "rewarded", param);
        if (callback) callback(success);
    });
    return true;
}

}  // namespace Velmora::scripts::FrameworkComponents
