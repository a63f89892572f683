#pragma once

#include "framework/resource/ResourceTypes.h"

#include <functional>
#include <string>

namespace GameFramework {
class ResourceManager;
}

namespace Velmora::scripts::Asset {

// How the shell's loaders reach the resource service: one asset, answered later through the
// callbacks. Kept as a function so the caches can be driven by hand.
using LoadAssetFunction = std::function<void(std::string assetName, GameFramework::AssetType type,
                                             GameFramework::LoadAssetCallbacks callbacks,
                                             GameFramework::UserData userData)>;

// Loads through that service; it must outlive every use of the function.
LoadAssetFunction LoadThrough(GameFramework::ResourceManager& resources);

}  // namespace Velmora::scripts::Asset
