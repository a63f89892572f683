#pragma once

#include "app_shell/builtin/AssetLoadInfo.h"
#include "app_shell/builtin/AssetLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::scripts::Asset {

// Starts background loads of assets (a screen warming its effect templates) and reports their
// mean progress. Main thread only.
class AssetLoadHelper {
  public:
    explicit AssetLoadHelper(LoadAssetFunction load) : load_(std::move(load)) {}

    // Starts one load and tracks it; priority travels with the request as its user data.
    std::shared_ptr<const AssetLoadInfo> PreloadAsset(
        std::string assetName, int priority,
        GameFramework::AssetType type = GameFramework::AssetType::ViewTemplate);

    // The plain mean over the tracked loads, so a failed one keeps it below 1; 0 when none.
    float GetPreloadProgress() const;
    // Every tracked load succeeded; true when none is tracked.
    bool IsAllLoaded() const;
    std::size_t TrackedCount() const { return infos_.size(); }
    // Stops tracking; what was loaded stays loaded.
    void ReleaseAll() { infos_.clear(); }

  private:
    LoadAssetFunction load_;
    std::vector<std::shared_ptr<AssetLoadInfo>> infos_;
};

}  // namespace Velmora::scripts::Asset
