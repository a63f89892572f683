#pragma once

#include "ad_sdk/ads/HouseAdScreen.h"
#include "ad_sdk/glue/AdShowParam.h"
#include "engine/async/Task.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {
class UIFormLogic;
class UIManager;
}  // namespace GameFramework

namespace Velmora::scripts::FrameworkComponents {

// Remote per-placement switch of interstitials.
class AdConstant {
  public:
    using AdSwitch = std::map<std::string, bool, std::less<>>;
    // The value handed to the SDK start-up: a newly loaded banner shows by itself.
    static constexpr bool IsAutoShowBanner = true;

    // The remote "ad_switch" text read as a JSON object of placement names to booleans; an
    // empty text, one that is not such an object, or null gives the empty map (every
    // placement allowed). Entries whose value is not a boolean are left out.
    static AdSwitch ParseAdSwitch(std::string_view text);
    // Read again on every request, so a configuration that arrives late takes effect.
    static AdSwitch GetAdSwitch();
};

// The game's one door to ads. Its start-up starts the SDK (analytics, remote configuration and
// the ad orchestrator) a frame later, with the "AdBreak" UI group as the canvas of the SDK's
// views, and keeps the event-tracking service to the game's chosen events. The screens ask it
// for interstitials by placement and for the revival's rewarded video; every caller's callback
// runs exactly once: after the ad, or at once when none shows. Every attempt is reported as
// "ad_view".
class AdComponent {
  public:
    using Callback = std::function<void()>;
    using VideoCallback = std::function<void(bool)>;

    AdComponent() = default;
    // `ui` holds the "AdBreak" group; `loadPicture` brings the house ads' pictures. Without
    // `showAds` the SDK starts without its ad orchestrator: nothing shows, callers go on at
    // once.
    AdComponent(GameFramework::UIManager* ui, ZQ::HousePictureLoader loadPicture,
                bool showAds = true)
        : ui_(ui), loadPicture_(std::move(loadPicture)), showAds_(showAds) {}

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

    // Whether a rewarded video can be shown now.
    bool IsRewardedVideoReady() const;
    // True when a video show started; the callback gets true once it was watched to the end,
    // false when it was closed early or could not show (at once when none is ready).
    bool ShowRewardedVideo(VideoCallback callback, const DataStruct::AdShowParam& param = {});

    // The screens' banner calls (the game screens, and the adventure map, which hides the
    // banner while it is open).
    static void ShowBanner();
    static void HideBanner();
    // The banner gate of the orchestrator: no banner over the adventure map.
    static bool CheckShowBannerCallback();
    static bool AllowsBanner(const GameFramework::UIFormLogic* topForm);

    // True for a placement without a name, one the switch does not list, or one it lists as
    // true.
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName);
    static bool CheckIsSceneShowAd(const std::optional<std::string>& sceneName,
                                   const AdConstant::AdSwitch& adSwitch);

    engine::GameObject* AdCanvas() const { return adCanvas_; }

  private:
    engine::Task<void> StartSdk();

    GameFramework::UIManager* ui_ = nullptr;
    ZQ::HousePictureLoader loadPicture_;
    bool showAds_ = true;
    engine::GameObject* adCanvas_ = nullptr;
    // Held, so a component that goes before its frame takes the start with it.
    engine::Task<void> sdkStartup_;
};

}  // namespace Velmora::scripts::FrameworkComponents
