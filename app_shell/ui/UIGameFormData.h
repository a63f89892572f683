#pragma once

#include "app_shell/framework_ext/UGuiFormData.h"

#include <any>

namespace Velmora::scripts::UI {

// Open data of the game screens. GameData is free for the opener: the Classic screen gets a
// std::shared_ptr<GameLogic::GameStateClassicSerializableData> in it.
class UIGameFormData : public REDivu::GFExtend::UGuiFormData {
  public:
    std::any GameData;
};

}  // namespace Velmora::scripts::UI
