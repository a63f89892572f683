#pragma once

#include <functional>

namespace Velmora::scripts::UI {

// Shows the interstitial of the placement, then runs the action: after the ad has closed, or
// at once when none shows (also when the ad component is not running).
void AfterInterstitial(const char* adScene, std::function<void()> action);

}  // namespace Velmora::scripts::UI
