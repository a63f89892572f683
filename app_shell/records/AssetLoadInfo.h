#pragma once

#include "framework/resource/ResourceTypes.h"

#include <memory>
#include <string>

namespace Velmora::scripts {

// The progress of one asset load, read by loading bars while the load runs.
class AssetLoadInfo {
  public:
    explicit AssetLoadInfo(std::string assetName) : assetName_(std::move(assetName)) {}

    const std::string& AssetName() const { return assetName_; }
    bool IsLoaded() const { return isLoaded_; }
    // 0 to 1; 1 only once loaded, so a bar never shows full for a load still running.
    float LoadProgress() const { return loadProgress_; }

    void OnLoadSuccess() {
        isLoaded_ = true;
        loadProgress_ = 1.0f;
    }
    // Dependencies loaded so far count for up to 0.99 of the bar.
    void OnLoadDependency(int loadedCount, int totalCount) {
        if (totalCount <= 0 || isLoaded_) return;
        const int loaded =
            loadedCount < 0 ? 0 : (loadedCount > totalCount ? totalCount : loadedCount);
        loadProgress_ = static_cast<float>(loaded) / static_cast<float>(totalCount) * 0.99f;
    }
    // A failed load stays not loaded with the progress it had; the failure is the loader's to
    // report.
    void OnLoadFailure() {}

  private:
    std::string assetName_;
    bool isLoaded_ = false;
    float loadProgress_ = 0.0f;
};

// Callbacks for the resource manager that keep `info` up to date. They hold it weakly: a
// load that ends after its record was dropped changes nothing.
GameFramework::LoadAssetCallbacks TrackAssetLoad(const std::shared_ptr<AssetLoadInfo>& info);

}  // namespace Velmora::scripts
