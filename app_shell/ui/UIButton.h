#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Velmora::scripts::UI {

// The game's button: the engine's button that plays the click sound the moment it is pressed,
// before its own handling, through the sound service's fast click road. Every button of the
// screens and popups is made here, so they all answer the finger alike. The player's sound
// switch silences the clicks with the other effects.
class UIButton {
  public:
    // Adds the button to the object. An empty click-sound name plays the default click. The
    // sound service is GameEntry::SoundManager at each press (none: silent).
    static engine::Button& Add(engine::GameObject& object, std::string clickSound = {});
};

}  // namespace Velmora::scripts::UI
