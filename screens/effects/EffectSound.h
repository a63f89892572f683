#pragma once

#include "game_rules/ports/ISoundManager.h"

namespace Velmora::scripts::UI {

// Where the effect views built by the framework (entities, pooled views) find the sound
// service: they are made from a bare object, so start-up installs it once, as it installs the
// theme's sprites. Without one the effects are silent.
class EffectSound {
  public:
    static void Install(GameLogic::ISoundManager* sound) { sound_ = sound; }
    static GameLogic::ISoundManager* Get() { return sound_; }

  private:
    static inline GameLogic::ISoundManager* sound_ = nullptr;
};

}  // namespace Velmora::scripts::UI
