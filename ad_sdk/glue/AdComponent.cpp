/*
 * Starts the ad SDK a frame after Init and answers the game's requests for ads. A remote text
 * becomes a map of placements to booleans, which ShowInterstitial consults through
 * CheckIsSceneShowAd before it runs the callback itself. Rewarded requests do not consult that map
 * and go to rewardedVideo_.
 */
#include "ad_sdk/glue/AdComponent.h"

#include "ad_sdk/config/AdConfig.h"
#include "ad_sdk/logic/AdLogicManager.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Velmora::scripts::FrameworkComponents {

AdConstant::AdSwitch AdConstant::ParseAdSwitch(std::string_view text) {
    AdSwitch adSwitch;
    if (text.empty()) return adSwitch;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // takes the branch below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        // Also a text that is not JSON at all (discarded parse): every placement stays on.
        if (!parsed.is_null())
            engine::Log::Warning("AdComponent - ad_switch is not an object; every ad allowed");
        return adSwitch;
    }
    for (const auto& [scene, value] : parsed.items()) {
        // From {"a": false, "b": 1} only "a" is kept; "b" then counts as unlisted and stays
        // allowed.
        if (value.is_boolean()) adSwitch.emplace(scene, value.get<bool>());
    }
    return adSwitch;
}

AdConstant::AdSwitch AdConstant::GetAdSwitch() {
    return ParseAdSwitch(ZQ::AdConfig::StringValue("ad_switch", ""));
}

void AdComponent::Init() {
    // The held task marks that start-up was already requested, so a repeated Init does not replace
    // it.
    if (sdkStartup_.IsValid()) return;
    sdkStartup_ = StartSdk();
}

engine::Task<void> AdComponent::StartSdk() {
    // Suspending here puts the SDK's Init in a later frame than the component's own.
    co_await engine::NextFrame();
    // Without a manager instance the start ends quietly.
    if (ZQ::AdLogicManager* sdk = ZQ::AdLogicManager::Instance()) sdk->Init();
}

bool AdComponent::CheckIsSceneShowAd(const std::optional<std::string>& sceneName,
                                     const AdConstant::AdSwitch& adSwitch) {
    if (!sceneName || sceneName->empty()) return true;
    const auto found = adSwitch.find(*sceneName);
    // An unlisted placement is allowed: with {"home": false}, "home" is refused and "shop" passes.
    return found == adSwitch.end() || found->second;
}

bool AdComponent::CheckIsSceneShowAd(const std::optional<std::string>& sceneName) {
    // The switch is parsed afresh for each such call; use the overload above to test several names
    // against one map.
    return CheckIsSceneShowAd(sceneName, AdConstant::GetAdSwitch());
}

bool AdComponent::ShowInterstitial(Callback callback, const DataStruct::AdShowParam& param) {
    if (CheckIsSceneShowAd(param.AdScene)) {
        // The SDK would be asked here; without one no provider has anything to show.
        engine::Log::Debug("AdComponent - no interstitial to show for '{0}'",
                           param.AdScene.value_or(""));
    }
    // Calling an empty std::function would throw, so a caller may pass none. The callback runs
    // whether or not the placement is allowed.
    if (callback) callback();
    return false;
}

bool AdComponent::ShowRewardedVideo(std::function<void(bool)> callback,
                                    const DataStruct::AdShowParam& param,
                                    const std::vector<std::string>& /*excludedProviders*/) {
    engine::Log::Debug("AdComponent - rewarded video for '{0}'", param.AdScene.value_or(""));
    return rewardedVideo_.Show(std::move(callback));
}

}  // namespace Velmora::scripts::FrameworkComponents
