/*
 * Drives one integer tween from the shown value to the latest target and settles the callbacks and
 * tasks that wait for it. CountTo opens a new completion source when idle; in mid-count it
 * replaces the tween and keeps the earlier waiters.
 */
#include "screens/effects/ScoreCountUp.h"

#include "engine/tween/Ease.h"

#include <utility>

namespace Velmora::scripts::UI {

ScoreCountUp::ScoreCountUp(engine::tween::TweenManager& tweens, ValueSetter onValue)
    : tweens_(tweens), onValue_(std::move(onValue)) {}

ScoreCountUp::~ScoreCountUp() {
    // Cleared before the stop, so nothing can write to the owner's label while this object goes
    // away.
    onValue_ = nullptr;
    Stop();
}

void ScoreCountUp::Write(int value) {
    shown_ = value;
    if (onValue_) onValue_(value);
}

void ScoreCountUp::SetShown(int value) {
    Stop();
    target_ = value;
    Write(value);
}

engine::Task<void> ScoreCountUp::CountTo(int target, std::function<void()> onArrived,
                                         engine::CancellationToken token) {
    target_ = target;
    if (onArrived) onArrived_.push_back(std::move(onArrived));
    if (tween_.IsActive()) {
        // Killing the tween runs its OnKill, which would cancel the waiters; the flag tells it
        // that the count goes on. With 40 shown on the way to 100, CountTo(150) runs from 40 to
        // 150 and both callers finish at 150.
        retargeting_ = true;
        tween_.Kill();
        retargeting_ = false;
    } else {
        arrived_ = engine::TaskCompletionSource<void>();
    }
    // Callbacks of a count that has been replaced (or has arrived) must not touch the next one.
    const std::uint64_t generation = ++generation_;
    tween_ =
        tweens_.FromTo<int>([this](int v) { Write(v); }, shown_, target, CountSeconds)
            .SetEase(engine::tween::kDefaultEase)
            .OnComplete([this, generation] {
                arrivedGeneration_ = generation;
                Arrive();
            })
            .OnKill([this, generation] {
                if (retargeting_ || generation != generation_ || arrivedGeneration_ == generation)
                    return;
                onArrived_.clear();
                arrived_.TrySetCanceled();
            });
    return arrived_.GetTask(std::move(token));
}

void ScoreCountUp::Arrive() {
    // List and source are taken out first, since a callback may start another count, which adds to
    // the one and may replace the other.
    auto callbacks = std::move(onArrived_);
    onArrived_.clear();
    auto arrived = arrived_;
    for (auto& callback : callbacks)
        callback();
    arrived.TrySetResult();
}

void ScoreCountUp::Stop() {
    if (tween_.IsActive()) tween_.Kill();
    onArrived_.clear();
    arrived_.TrySetCanceled();
}

}  // namespace Velmora::scripts::UI
