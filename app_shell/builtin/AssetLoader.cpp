/*
 * Adapts the resource service to the function type the loaders take.
 */
#include "app_shell/builtin/AssetLoader.h"

#include "framework/resource/ResourceManager.h"

namespace Velmora::scripts::Asset {

LoadAssetFunction LoadThrough(GameFramework::ResourceManager& resources) {
    // Only a reference is captured, so copies of the function all reach the same service.
    return [&resources](std::string assetName, GameFramework::AssetType type,
                        GameFramework::LoadAssetCallbacks callbacks,
                        GameFramework::UserData userData) {
        resources.LoadAsset(std::move(assetName), type, std::move(callbacks), std::move(userData));
    };
}

}  // namespace Velmora::scripts::Asset
