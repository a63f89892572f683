#pragma once

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

class UIGameMode;

// The home screen's view in the current theme's UI atlas: the home picture, the title plate,
// the adventure card's place, the Classic button and the theme button.
UIGameMode& BuildUIGameMode(engine::GameObject& root);

}  // namespace Velmora::scripts::UI
