#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <functional>
#include <memory>

namespace Velmora::scripts::FrameworkComponents {

// What the player sees of the stand-in video: a full-screen placeholder with the seconds left
// and a way to close it early (the screens build it).
class IRewardedVideoView {
  public:
    virtual ~IRewardedVideoView() = default;
    // `closeEarly` is what the view's close control (and Esc) calls.
    virtual void Show(int secondsLeft, std::function<void()> closeEarly) = 0;
    virtual void SetSecondsLeft(int secondsLeft) = 0;
    virtual void Hide() = 0;
};

// A rewarded video as a real provider plays one, until the ad layer brings real ones: it
// shows for a few seconds counting down, and answers exactly once: true when it ran to the
// end, false when it was closed early or could not be shown. The remote number
// "rewarded_video_standin" gives its seconds; 0 or less turns it off, and then no video is
// ever ready.
class RewardedVideoStandIn {
  public:
    using Callback = std::function<void(bool watched)>;
    using SecondsSource = std::function<int()>;

    static constexpr const char* SettingKey = "rewarded_video_standin";
    static constexpr int DefaultSeconds = 5;

    // The configured length, read at every ask so a configuration that arrives late applies.
    static int ConfiguredSeconds();

    explicit RewardedVideoStandIn(SecondsSource seconds = ConfiguredSeconds);
    ~RewardedVideoStandIn();
    RewardedVideoStandIn(const RewardedVideoStandIn&) = delete;
    RewardedVideoStandIn& operator=(const RewardedVideoStandIn&) = delete;

    void SetView(std::unique_ptr<IRewardedVideoView> view) { view_ = std::move(view); }

    // Turned on and not playing already.
    bool IsReady() const;
    bool IsShowing() const { return showing_; }
    // Plays it when ready and answers later; otherwise answers false at once and returns
    // false.
    bool Show(Callback callback);
    // The player closed it: no reward. Nothing while none is playing.
    void CloseEarly();

  private:
    engine::Task<void> Play(int seconds, engine::CancellationToken token);
    void Finish(bool watched);

    SecondsSource seconds_;
    std::unique_ptr<IRewardedVideoView> view_;
    Callback callback_;
    bool showing_ = false;
    // Declared last: cancelled first when the stand-in goes.
    engine::CancellationSource playing_;
    engine::Task<void> play_;
};

}  // namespace Velmora::scripts::FrameworkComponents
