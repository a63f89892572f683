/*
 * Answers whether a promoted app has pictures to show and hands out their paths, reading the
 * isLoaded flags that FetchPicture sets on the shared assets.
 */
#include "ad_sdk/selfad/SelfAdCampaign.h"

#include "ad_sdk/core/ZQLog.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace ZQ {

// An installed app gets its flag back unchanged, which is still false when packageInstalled was
// set before the first check.
bool SelfAdCampaign::Latch(bool& flag, const SelfAdAssetList& assets) const {
    if (packageInstalled || flag) return flag;
    flag = std::any_of(assets.begin(), assets.end(),
                       [](const auto& asset) { return asset && asset->isLoaded; });
    return flag;
}

bool SelfAdCampaign::IsIconLoaded() {
    return Latch(iconLoaded_, assetsIcon);
}

bool SelfAdCampaign::IsPortraitLoaded() {
    return Latch(portraitLoaded_, assetsPortrait);
}

bool SelfAdCampaign::IsLandscapeLoaded() {
    return Latch(landscapeLoaded_, assetsLandscape);
}

std::string SelfAdCampaign::GetIconUnit() {
    const auto found = std::find_if(assetsIcon.begin(), assetsIcon.end(),
                                    [](const auto& asset) { return asset && asset->isLoaded; });
    if (found == assetsIcon.end()) return {};
    // With only B and C of [A, B, C] loaded, B is returned and the list becomes [A, C, B], so C is
    // next.
    std::shared_ptr<SelfAdAsset> icon = *found;
    assetsIcon.erase(found);
    assetsIcon.push_back(icon);
    ZQLog::Debug("GetIconUnit " + icon->ToString());
    return icon->assetUrl;
}

std::string SelfAdCampaign::GetInterstitial(bool isPortrait, const RandomInt& random) const {
    std::vector<const SelfAdAsset*> loaded;
    for (const auto& asset : isPortrait ? assetsPortrait : assetsLandscape)
        if (asset && asset->isLoaded) loaded.push_back(asset.get());
    if (loaded.empty()) return {};
    const int count = static_cast<int>(loaded.size());
    const int pick = random ? random(count) : engine::Random::Shared().GetRandom(count);
    // Clamped in case the random function leaves its range: a pick of 3 among 3 pictures becomes
    // index 2.
    return loaded[static_cast<std::size_t>(std::clamp(pick, 0, count - 1))]->assetUrl;
}

}  // namespace ZQ
