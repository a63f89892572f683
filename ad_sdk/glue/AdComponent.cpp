#include "ad_sdk/glue/AdComponent.h"

#include "ad_sdk/analytics/AnalyticsManager.h"
#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "app_shell/entry/GameEntry.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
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
    if (GameEntry::UI != nullptr) {
        if (GameFramework::UIGroup* group = GameEntry::UI->GetUIGroup(kAdBreakGroup))
            adCanvas_ = &group->GroupObject();
    }
    if (adCanvas_ == nullptr)
        engine::Log::Warning("AdComponent - No '{0}' UI group; the SDK starts without its canvas",
                             kAdBreakGroup);
    sdkStartup_ = StartSdk();
}

engine::Task<void> AdComponent::StartSdk() {
    co_await engine::NextFrame();
    if (ZQ::AdLogicManager* sdk = ZQ::AdLogicManager::Instance()) sdk->Init(adCanvas_);
    if (ZQ::AnalyticsManager* analytics = ZQ::AnalyticsManager::Instance())
        analytics->SetModeValidEventNameDelegate(ZQ::AnalyticsAbstract::Mode::EventTracking,
                                                 &AdComponent::IsTrackingValidName);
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
    if (!CheckIsSceneShowAd(param.AdScene)) {
        if (callback) callback();
        return false;
    }
    // The orchestrator's paced show would be asked here; without one no provider has anything
    // to show, which is a refused request.
    engine::Log::Debug("AdComponent - no interstitial to show for '{0}'",
                       param.AdScene.value_or(""));
    if (callback) callback();
    ReportAdShow(false, "interstitial", param);
    return false;
}

}  // namespace Velmora::scripts::FrameworkComponents
