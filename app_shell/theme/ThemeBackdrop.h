#pragma once

#include "app_shell/builtin/AssetLoader.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace Velmora::scripts::FrameworkComponents {

// The picture behind every screen, scaled to cover the whole window: it fills the bars beside
// the letterboxed canvases of a window wider or taller than the game, and any moment no screen
// covers (between the loading screen and the first screen), so neither is ever plain black.
// It starts as the loading screen's backdrop; the returned image is the one the theme shows
// its background on (ThemeComponent::SetBackgroundImage).
//
// Made of a root canvas below every other (a Cover scaler, so pointer positions still map
// into the game's canvases), a plain backdrop colour, and the picture over it. Takes no
// pointer events. `load` must outlive the load it starts.
engine::Image& CreateThemeBackdrop(engine::Scene& scene, const Asset::LoadAssetFunction& load);

}  // namespace Velmora::scripts::FrameworkComponents
