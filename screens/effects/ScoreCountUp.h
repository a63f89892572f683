#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Velmora::scripts::UI {

// Counts a score label up to a new total over half a second. A gain that arrives while a
// count runs does not start a second count (two would write the label in turn and make it
// flicker): the one count is retargeted and goes on from the shown value to the new total,
// and everything the earlier calls wait for happens when it arrives there.
class ScoreCountUp {
  public:
    static constexpr double CountSeconds = 0.5;
    using ValueSetter = std::function<void(int)>;

    ScoreCountUp(engine::tween::TweenManager& tweens, ValueSetter onValue);
    ~ScoreCountUp();
    ScoreCountUp(const ScoreCountUp&) = delete;
    ScoreCountUp& operator=(const ScoreCountUp&) = delete;

    int Shown() const { return shown_; }
    int Target() const { return target_; }
    bool IsCounting() const { return tween_.IsActive(); }

    // Shows the value at once; a running count stops and its waiters are cancelled.
    void SetShown(int value);
    // Counts to target. onArrived runs once the count reaches its final target; the task
    // completes then too. The token ends only this caller's wait.
    engine::Task<void> CountTo(int target, std::function<void()> onArrived = {},
                               engine::CancellationToken token = {});
    // Ends a running count where it is; its waiters are cancelled.
    void Stop();

  private:
    void Write(int value);
    void Arrive();

    engine::tween::TweenManager& tweens_;
    ValueSetter onValue_;
    int shown_ = 0;
    int target_ = 0;
    engine::tween::ValueTweenHandle<int> tween_;
    bool retargeting_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t arrivedGeneration_ = 0;
    std::vector<std::function<void()>> onArrived_;
    engine::TaskCompletionSource<void> arrived_;
};

}  // namespace Velmora::scripts::UI
