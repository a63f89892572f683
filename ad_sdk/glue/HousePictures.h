#pragma once

#include "ad_sdk/ads/HouseAdScreen.h"
#include "app_shell/builtin/AssetLoader.h"

namespace Velmora::scripts::FrameworkComponents {

// The house ads' pictures through the game's resource service (generated art, like every
// other picture). A picture that does not load leaves its placeholder's plain colour.
ZQ::HousePictureLoader HousePicturesThrough(Asset::LoadAssetFunction load);

}  // namespace Velmora::scripts::FrameworkComponents
