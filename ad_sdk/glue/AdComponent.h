#pragma once

#include "ad_sdk/glue/AdShowParam.h"
#include "ad_sdk/glue/RewardedVideoStandIn.h"
#include "engine/async/Task.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The game's one door to ads. Its start-up starts the SDK (remote configuration), a frame
// later. The screens ask it for interstitials by placement. The SDK's ad orchestrator is not
// part of this build yet, so no interstitial is ever shown: every request runs its callback at
// once and answers false, and the game goes straight on, as it does when a real provider has
// nothing to show.
class AdComponent {
  public:
    using Callback = std::function<void()>;

    // Start-up hook of the entry object: the SDK starts in the next frame (on the frame loop
    // of this thread). Later calls (a restart of start-up) change nothing.
    void Init();

    // True when an interstitial will show; the callback then runs once it has closed.
    // Otherwise the callback (when given) runs before the call returns and the answer is false.
    bool ShowInterstitial(Callback callback, const DataStruct::AdShowParam& param);

    // Rewarded videos come from the stand-in until the ad layer has providers.
    bool IsRewardedVideoReady() const { return rewardedVideo_.IsReady(); }
    // The callback runs exactly once: true when the video was watched to the end.
    bool ShowRewardedVideo(std::function<void(bool)> callback,
                           const DataStruct::AdShowParam& param = {},
                           const std::vector<std::string>& excludedProviders = {});
    RewardedVideoStandIn& RewardedVideo() { return rewardedVideo_; }

    // True for a placement without a name, one the switch does not list, or one it lists as
    // true.
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName);
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName,
                                   const AdConstant::AdSwitch& adSwitch);

  private:
    engine::Task<void> StartSdk();

    RewardedVideoStandIn rewardedVideo_;

    // Held, so a component that goes before its frame takes the start with it.
    engine::Task<void> sdkStartup_;
};

}  // namespace Velmora::scripts::FrameworkComponents
