#pragma once

#include "app_shell/framework_ext/UGuiFormData.h"

#include <functional>

namespace Velmora::scripts::UI {

// Open data of the revival countdown: the game screen's answer to the offer, called with true
// when a video was watched to the end and false otherwise.
class UIGameRevivalFormData : public REDivu::GFExtend::UGuiFormData {
  public:
    std::function<void(bool)> ConfirmRevivalCallback;
};

}  // namespace Velmora::scripts::UI
