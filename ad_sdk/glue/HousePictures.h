#pragma once

#include "ad_sdk/ads/HouseAdScreen.h"
#include "app_shell/builtin/AssetLoader.h"

namespace engine {
class IRenderer;
}

namespace Velmora::scripts::FrameworkComponents {

// The house ads' pictures through the game's resource service (generated art, like every
// other picture). A picture that does not load leaves its placeholder's plain colour.
// "file:///" names are the cross-promotion's downloaded pictures: read from that file and
// made into a texture by `renderer` (none: they are not shown).
ZQ::HousePictureLoader HousePicturesThrough(Asset::LoadAssetFunction load,
                                            engine::IRenderer* renderer = nullptr);

}  // namespace Velmora::scripts::FrameworkComponents
