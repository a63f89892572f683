#pragma once

#include "framework/resource/ResourceTypes.h"

#include <memory>
#include <string>

namespace Velmora::scripts::Asset {

// Progress of one asset load. Progress climbs towards 0.99 while the load reports progress and
// becomes 1 only with success, so a load that failed never reads as finished.
class AssetLoadInfo {
  public:
    explicit AssetLoadInfo(std::string assetName) : assetName_(std::move(assetName)) {}

    const std::string& AssetName() const { return assetName_; }
    bool IsLoaded() const { return isLoaded_; }
    float LoadProgress() const { return loadProgress_; }

    void OnLoadSuccess();
    // loadedCount of totalCount parts are in; a total of 0 or less changes nothing.
    void OnDependencyAssetLoaded(int loadedCount, int totalCount);

    // Callbacks for the resource service that keep info up to date. Our service reports a load's
    // progress (0..1) instead of counting its parts, so a report counts as that share of them.
    static GameFramework::LoadAssetCallbacks CallbacksFor(std::shared_ptr<AssetLoadInfo> info);

  private:
    std::string assetName_;
    bool isLoaded_ = false;
    float loadProgress_ = 0;
};

}  // namespace Velmora::scripts::Asset
