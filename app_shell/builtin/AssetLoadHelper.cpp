/*
 * Passes each request to the injected load function and keeps a shared record in infos_, which the
 * callbacks update and the progress queries read.
 */
#include "app_shell/builtin/AssetLoadHelper.h"

#include <algorithm>

namespace Velmora::scripts::Asset {

std::shared_ptr<const AssetLoadInfo> AssetLoadHelper::PreloadAsset(std::string assetName,
                                                                   int priority,
                                                                   GameFramework::AssetType type) {
    auto info = std::make_shared<AssetLoadInfo>(assetName);
    // Tracked before the request, so a load answered at once still counts.
    infos_.push_back(info);
    // The callbacks share ownership of the record, so an answer that comes after ReleaseAll still
    // finds it alive.
    load_(std::move(assetName), type, AssetLoadInfo::CallbacksFor(info), priority);
    return info;
}

float AssetLoadHelper::GetPreloadProgress() const {
    if (infos_.empty()) return 0;
    float sum = 0;
    for (const auto& info : infos_)
        sum += info->LoadProgress();
    // Two loads at 1 and 0.5 give 0.75.
    return sum / static_cast<float>(infos_.size());
}

bool AssetLoadHelper::IsAllLoaded() const {
    return std::all_of(infos_.begin(), infos_.end(),
                       [](const auto& info) { return info->IsLoaded(); });
}

}  // namespace Velmora::scripts::Asset
