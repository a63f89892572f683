#pragma once

#include <functional>
#include <string>

namespace GameFramework {
class EventBus;
class OpenUIFormSuccessEventArgs;
}  // namespace GameFramework

namespace Velmora::scripts::Events {
class GameStartEventArgs;
class GameEndEventArgs;
class GamePlaceBlockEventArgs;
class GameRevivalEventArgs;
class GameBlockClearEventArgs;
}  // namespace Velmora::scripts::Events

namespace Velmora::scripts::FrameworkComponents {

class AccountComponent;

// The game's analytics: it hears the game's events and the screens' openings on the event bus
// and reports them through the SDK's analytics fan-out, numbers the first starts, placements and
// clears of an install with counters in the player's store, and keeps the per-game user
// properties of the event-tracking service.
//
// The handlers are public: a screen that raises no bus event of its own may call them directly.
class ZQComponent {
  public:
    struct Services {
        GameFramework::EventBus& Event;
        AccountComponent& Account;
        // The screen's size in pixels.
        std::function<std::pair<int, int>()> ScreenSize;
        // Whether a rewarded video could be shown now.
        std::function<bool()> RewardedVideoReady;
        // The engine's time since start, in seconds.
        std::function<double()> TimeSinceStart;
    };

    explicit ZQComponent(Services services);
    ~ZQComponent();
    ZQComponent(const ZQComponent&) = delete;
    ZQComponent& operator=(const ZQComponent&) = delete;

    // Subscribes to the game's events (once), reports the screen size and, on the first launch
    // of an install, "open_app".
    void Init();

    // The engine time at which the component was made (the preload step's timings use it).
    double StartedTime() const { return startedTime_; }
    bool DebugEnabled() const { return debugEnabled_; }
    // The settings screen's debug switch. This build has no debugger window to show; the switch
    // is kept for whoever asks.
    void SetDebug(bool enable) { debugEnabled_ = enable; }

    void OnGameStart(const Events::GameStartEventArgs& e);
    void OnGameEnd(const Events::GameEndEventArgs& e);
    void OnPlaceBlock(const Events::GamePlaceBlockEventArgs& e);
    void OnRevival(const Events::GameRevivalEventArgs& e);
    void OnOpenUIFormSuccess(const GameFramework::OpenUIFormSuccessEventArgs& e);
    void OnGameBlockClear(const Events::GameBlockClearEventArgs& e);

  private:
    std::string RewardAdStatus() const;

    Services services_;
    double startedTime_ = 0.0;
    bool debugEnabled_ = false;
    bool subscribed_ = false;
};

}  // namespace Velmora::scripts::FrameworkComponents
