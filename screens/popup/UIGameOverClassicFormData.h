#pragma once

#include "app_shell/framework_ext/UGuiFormData.h"

#include <cstdint>
#include <functional>

namespace Velmora::scripts::UI {

// Open data of the Classic result popups.
class UIGameOverClassicFormData : public REDivu::GFExtend::UGuiFormData {
  public:
    // Starts the next game (the Classic screen's restart); may be empty.
    std::function<void()> NextAction;
    // The game's final score.
    std::int32_t Score = 0;
    // The best score after this game.
    std::int32_t BestScore = 0;
};

}  // namespace Velmora::scripts::UI
