#pragma once

#include "ad_sdk/glue/AdShowParam.h"
#include "engine/async/Task.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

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

// The game's one door to ads. Its start-up starts the SDK (analytics, remote configuration and,
// a frame after those, the ad orchestrator), a frame later, under the "AdBreak" UI group, and
// keeps the event-tracking service to the game's chosen events. The screens ask it for
// interstitials by placement, and every request the remote switch lets through is reported as
// "ad_view". The SDK's ad orchestrator is not part of this build yet, so no interstitial is ever
// shown: every such request runs its callback at once, answers false and is reported as a
// failure, and the game goes straight on, as it does when a real provider has nothing to show.
class AdComponent {
  public:
    using Callback = std::function<void()>;

    static constexpr const char* kAdBreakGroup = "AdBreak";
    // The fragments of which an event name must hold one to reach the event-tracking service.
    static constexpr std::array<std::string_view, 14> TrackingValidNames{"ad_view",
                                                                         "screen_adapt",
                                                                         "open_app",
                                                                         "ClassicGameStart",
                                                                         "ClassicGameEnd",
                                                                         "AdventureGameStart",
                                                                         "AdventureGameEnd",
                                                                         "rate_open",
                                                                         "rate",
                                                                         "guide",
                                                                         "download",
                                                                         "ClassicPlaceBlock",
                                                                         "Revival",
                                                                         "first"};
    // A name that is not empty and holds one of the fragments (case counts).
    static bool IsTrackingValidName(std::string_view eventName);

    // The analytics of one ad attempt: "ad_view" with the type ("interstitial", "rewarded"),
    // "success" or "fail", and the placement (empty for one without a name).
    static void ReportAdShow(bool success, std::string_view type,
                             const DataStruct::AdShowParam& param);

    // Start-up hook of the entry object: the SDK starts in the next frame (on the frame loop
    // of this thread). Later calls (a restart of start-up) change nothing.
    void Init();

    // True when an interstitial will show; the callback then runs once it has closed.
    // Otherwise the callback (when given) runs before the call returns and the answer is false.
    bool ShowInterstitial(Callback callback, const DataStruct::AdShowParam& param);

    // True for a placement without a name, one the switch does not list, or one it lists as
    // true.
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName);
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName,
                                   const AdConstant::AdSwitch& adSwitch);

  private:
    engine::Task<void> StartSdk();

    // The "AdBreak" group's object, under which the SDK puts its own views; none without one.
    engine::GameObject* adCanvas_ = nullptr;

    // Held, so a component that goes before its frame takes the start with it.
    engine::Task<void> sdkStartup_;
};

}  // namespace Velmora::scripts::FrameworkComponents
