/*
 * Turns the resource service's callbacks into one progress value and a loaded flag, both kept in a
 * record that the callbacks share.
 */
#include "app_shell/builtin/AssetLoadInfo.h"

#include <algorithm>

namespace Velmora::scripts::Asset {

namespace {
// Progress short of success never reaches 1.
constexpr float kMaxProgressBeforeLoaded = 0.99f;
constexpr int kProgressSteps = 1000;
}  // namespace

void AssetLoadInfo::OnLoadSuccess() {
    isLoaded_ = true;
    loadProgress_ = 1;
}

void AssetLoadInfo::OnDependencyAssetLoaded(int loadedCount, int totalCount) {
    // A report arriving after success must not pull the progress back below 1.
    if (isLoaded_ || totalCount <= 0) return;
    const int loaded = std::clamp(loadedCount, 0, totalCount);
    // Even a full count, 1000 of 1000, gives only 0.99. The latest report wins, so the value can
    // also fall.
    loadProgress_ =
        static_cast<float>(loaded) / static_cast<float>(totalCount) * kMaxProgressBeforeLoaded;
}

GameFramework::LoadAssetCallbacks AssetLoadInfo::CallbacksFor(std::shared_ptr<AssetLoadInfo> info) {
    GameFramework::LoadAssetCallbacks callbacks;
    callbacks.Success = [info](const std::string&, const GameFramework::Asset&, double,
                               const GameFramework::UserData&) { info->OnLoadSuccess(); };
    callbacks.Update = [info](const std::string&, float progress, const GameFramework::UserData&) {
        const float share = std::clamp(progress, 0.0f, 1.0f);
        // A progress of 0.5 becomes 500 of 1000 steps and is stored as 0.495.
        info->OnDependencyAssetLoaded(static_cast<int>(share * kProgressSteps), kProgressSteps);
    };
    // A failure leaves the record as it was: not loaded, at its last progress.
    callbacks.Failure = [](const std::string&, const std::string&, const GameFramework::UserData&) {
    };
    return callbacks;
}

}  // namespace Velmora::scripts::Asset
