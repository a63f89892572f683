#pragma once

#include "app_shell/framework_ext/UGuiFormData.h"

#include <functional>

namespace Velmora::scripts::UI {

// Open data of the settings popup: the game screen's replay (an interstitial, then a new
// game).
class UISettingFormData : public REDivu::GFExtend::UGuiFormData {
  public:
    std::function<void()> ReplayAction;
};

}  // namespace Velmora::scripts::UI
