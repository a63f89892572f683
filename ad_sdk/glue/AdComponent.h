#pragma once

#include "ad_sdk/glue/AdShowParam.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::scripts::FrameworkComponents {

// Remote per-placement switch of interstitials.
class AdConstant {
  public:
    using AdSwitch = std::map<std::string, bool, std::less<>>;

    // The remote "ad_switch" text read as a JSON object of placement names to booleans; an
    // empty text, one that is not such an object, or null gives the empty map (every
    // placement allowed). Entries whose value is not a boolean are left out.
    static AdSwitch ParseAdSwitch(std::string_view text);
    // Read again on every request, so a configuration that arrives late takes effect.
    static AdSwitch GetAdSwitch();
};

// The game's one door to ads. The screens ask it for interstitials by placement. The ad SDK
// behind it is not part of this build yet, so no interstitial is ever shown: every request
// runs its callback at once and answers false, and the game goes straight on, as it does
// when a real provider has nothing to show.
class AdComponent {
  public:
    using Callback = std::function<void()>;

    // Start-up hook of the entry object; there is no SDK to start yet.
    void Init() {}

    // True when an interstitial will show; the callback then runs once it has closed.
    // Otherwise the callback (when given) runs before the call returns and the answer is false.
    bool ShowInterstitial(Callback callback, const DataStruct::AdShowParam& param);

    // True for a placement without a name, one the switch does not list, or one it lists as
    // true.
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName);
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName,
                                   const AdConstant::AdSwitch& adSwitch);
};

}  // namespace Velmora::scripts::FrameworkComponents
