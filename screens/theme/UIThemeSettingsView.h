#pragma once

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class UIThemeSettings;

// The theme picker's view, in the current theme's UI atlas: a dimmed screen, the panel with
// its close button, the strip of cards behind a mask as wide as the panel, the arrow buttons
// and the page dots.
UIThemeSettings& BuildUIThemeSettings(engine::GameObject& root);

}  // namespace Velmora::scripts::UI
