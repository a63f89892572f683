/*
 * Drives one tween from its delay through its loops to its end. GotoPosition is the way in for
 * time: it moves forward or back, turns the position into a loop and a time within it, and lets
 * the virtual render methods write the result. Reaching the end runs OnComplete; Finish then ends
 * the tween for good, runs OnKill and wakes the waiters, while a nested tween leaves Finish to its
 * sequence. Callbacks may kill the tween at almost any step, so IsActive is asked again after each
 * one. Tweens must be owned by a shared_ptr.
 */
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/async/TaskCanceled.h"
#include "engine/core/CatchError.h"
#include "engine/core/Log.h"

namespace engine::tween {

namespace {

// One tick before 0, so that a step from here to 0 or later counts as passing time 0, and what
// lies exactly there is played.
constexpr Duration kBeforeStart{-1};

Task<void> CanceledTask() {
    throw TaskCanceled();
    // Never reached, but it makes this function a coroutine, so the throw happens in the returned
    // task and not in the caller of Wait.
    co_return;
}

// Marks a tween as being moved, so that a Kill with complete asked meanwhile (by one of its
// callbacks) waits until the move has finished instead of moving it from inside itself.
class UpdateScope {
  public:
    // outer_ is read before the flag is set. An inner scope finds the flag already true and leaves
    // clearing it to the outer one.
    explicit UpdateScope(bool& flag) : flag_(flag), outer_(!flag) { flag_ = true; }
    ~UpdateScope() {
        if (outer_) flag_ = false;
    }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;
    bool IsOuter() const { return outer_; }

  private:
    bool& flag_;
    bool outer_;
};

}  // namespace

Tween::Tween(Duration loopDuration, Ease ease)
    : duration_(loopDuration < Duration::zero() ? Duration::zero() : loopDuration), ease_(ease) {}

void Tween::SetDelay(Duration delay) {
    RequireConfigurable("SetDelay");
    delay_ = delay < Duration::zero() ? Duration::zero() : delay;
}

void Tween::SetLoops(int loops, LoopType type) {
    RequireConfigurable("SetLoops");
    if (loops < kInfiniteLoops)
        throw std::invalid_argument(fmt::format("Tween - invalid loop count:{0}", loops));
    // 0 loops count as one pass.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
}

void Tween::SetUnscaled(bool unscaled) {
    RequireConfigurable("SetUnscaled");
    unscaled_ = unscaled;
}

void Tween::SetLink(const CancellationToken& token) {
    // The tween owns this link, so the callback holds it only weakly and does not keep it alive.
    // For a piece, Kill goes on to the whole sequence.
    link_ = token.Register([weak = weak_from_this()] {
        if (auto tween = weak.lock()) tween->Kill(false);
    });
}

Duration Tween::Total() const {
    if (IsInfinite()) return Duration::max();
    // Dividing first finds an overflow before the multiplication could cause it; the result then
    // stays at the maximum.
    if (duration_ > Duration::zero() && loops_ > Duration::max() / duration_)
        return Duration::max();
    return duration_ * loops_;
}

Duration Tween::Span() const {
    const Duration total = Total();
    if (total > Duration::max() - delay_) return Duration::max();
    return delay_ + total;
}

bool Tween::Targets(const void* target) const {
    return target != nullptr && target == target_;
}

// A sequence stores a piece's span when it is added, so timing changed afterwards would no longer
// fit the timeline.
void Tween::RequireConfigurable(const char* what) const {
    if (nested_)
        throw std::logic_error(fmt::format(
            "Tween - {0} on a tween inside a sequence; set it up before adding it", what));
    if (begun_)
        throw std::logic_error(fmt::format("Tween - {0} after the tween has started", what));
}

// An error in a callback is logged and goes no further, so the steps after it, such as waking the
// waiters, still run.
void Tween::Invoke(const Callback& callback, const char* what) {
    if (!callback) return;
    if (auto error = CatchError(callback)) Log::Error("Tween - {0} failed: {1}", what, *error);
}

// A tween that has completed or was killed answers at once; the shared completion is made only
// when someone waits on a running one.
Task<void> Tween::Wait(CancellationToken token) {
    if (completedOnce_) return CompletedTask();
    if (!IsActive()) return CanceledTask();
    if (!done_) done_.emplace();
    return done_->GetTask(std::move(token));
}

void Tween::SetStartTimes(Duration scaled, Duration unscaled) {
    startScaled_ = scaled;
    startUnscaled_ = unscaled;
}

void Tween::BecomePieceOf(const std::shared_ptr<Tween>& parent) {
    nested_ = true;
    parent_ = parent;
}

bool Tween::IsAncestorOrSelf(const Tween& other) const {
    for (const Tween* t = &other; t != nullptr;) {
        if (t == this) return true;
        auto parent = t->parent_.lock();
        t = parent.get();
    }
    return false;
}

std::shared_ptr<Tween> Tween::Root() {
    auto root = shared_from_this();
    while (auto parent = root->parent_.lock())
        root = std::move(parent);
    return root;
}

Tween::Playhead Tween::PlayheadAt(Duration local) const {
    if (duration_ <= Duration::zero()) return {0, Duration::zero(), true};
    if (!IsInfinite() && local >= Total()) return {loops_ - 1, duration_, true};
    // With 2 s loops, 5 s is loop 2 at 1 s, and 4 s is already the start of loop 2. Only the very
    // end of the last loop, handled above, reports the full duration.
    return {local / duration_, local % duration_, false};
}

void Tween::GotoPosition(Duration position) {
    if (!IsActive()) return;
    // A callback may drop the last outside reference while the tween is still being moved.
    const auto keepAlive = shared_from_this();
    {
        UpdateScope scope(inUpdate_);
        if (position < position_)
            MoveBack(position);
        else
            MoveForward(position);
        if (!scope.IsOuter()) return;
    }
    // Completing waits until the scope above has closed, so that it is a move of its own; inner
    // calls have returned before this and leave the request to the outermost.
    if (completeRequested_) {
        completeRequested_ = false;
        if (IsActive()) CompleteNow();
    }
}

void Tween::MoveForward(Duration position) {
    position_ = position;
    // The position is kept during the delay too. The delay is subtracted once, so it comes before
    // the first loop only.
    if (position < delay_) return;
    if (!begun_) {
        begun_ = true;
        state_ = State::Playing;
        OnBegin();
        if (!IsActive()) return;
        loop_ = 0;
        played_ = kBeforeStart;
    }
    if (atEnd_) return;
    const Playhead target = PlayheadAt(position - delay_);
    if (CrossingsMatter()) {
        // Plays each loop that was passed to its end. With restarting 2 s loops, a jump from 1 s
        // to 5 s ends loop 0, restarts, ends loop 1, restarts and goes 1 s into loop 2.
        while (loop_ < target.loop) {
            StepTo(loop_, duration_);
            if (!IsActive()) return;
            ++loop_;
            if (loopType_ == LoopType::Restart) {
                RenderStart();
                played_ = kBeforeStart;
                if (!IsActive()) return;
            }
        }
    } else {
        // Nothing on the way matters here, so passed loops are skipped and only the last value is
        // written.
        loop_ = target.loop;
    }
    StepTo(loop_, target.time);
    if (!IsActive() || !target.ends) return;
    ReachEnd();
    // A piece stays active at its end, as its sequence may loop or step back and play it again.
    if (!nested_ && IsActive()) Finish(true);
}

void Tween::MoveBack(Duration position) {
    position_ = position;
    // A tween that has not begun has written nothing, so there is nothing to put back.
    if (!begun_) return;
    const Duration local = position - delay_;
    // Still past the end, as when a long sequence steps back from 5 s to 3 s over a piece that
    // ended at 1 s. Keeping atEnd_ stops its OnComplete from running again.
    if (atEnd_ && !IsInfinite() && local >= Total()) return;
    atEnd_ = false;
    if (local < Duration::zero()) {
        loop_ = 0;
        played_ = kBeforeStart;
        RenderStart();
        return;
    }
    const Playhead target = PlayheadAt(local);
    loop_ = target.loop;
    // On a backward pass of 2 s, 0.5 s into the loop shows the value at 1.5 s.
    played_ = IsForwardPass(loop_) ? target.time : duration_ - target.time;
    RenderAt(played_);
}

void Tween::Rewind() {
    if (!IsActive()) return;
    UpdateScope scope(inUpdate_);
    MoveBack(kBeforeStart);
}

void Tween::StepTo(std::int64_t loop, Duration time) {
    const Duration played = IsForwardPass(loop) ? time : duration_ - time;
    const Duration from = played_;
    played_ = played;
    PlayBetween(from, played);
}

void Tween::RenderAt(Duration played) {
    // A tween without length goes straight to its end value, which also avoids dividing by zero.
    const double linear =
        duration_ <= Duration::zero()
            ? 1.0
            : static_cast<double>(played.count()) / static_cast<double>(duration_.count());
    Render(Evaluate(ease_, linear));
}

void Tween::ReachEnd() {
    atEnd_ = true;
    const bool first = !completedOnce_;
    completedOnce_ = true;
    if (nested_) {
        // A copy: the callback may replace itself, and runs again on the next pass.
        const Callback callback = onComplete_;
        Invoke(callback, "OnComplete");
        // A piece can get here once per loop of its sequence, but its waiters are released only
        // the first time.
        if (first) ResolveWaiters(true);
    } else {
        // Taken out before it runs, so it runs once and may set a new callback without destroying
        // itself. The waiters follow in Finish, after OnKill.
        const Callback callback = std::exchange(onComplete_, {});
        Invoke(callback, "OnComplete");
    }
}

void Tween::Finish(bool completed) {
    if (!IsActive()) return;
    // Set before any callback runs, so that a Kill from inside OnKill finds the tween already
    // ended and does nothing.
    state_ = completed ? State::Completed : State::Killed;
    link_.Reset();
    OnFinished();
    const Callback callback = std::exchange(onKill_, {});
    Invoke(callback, "OnKill");
    ResolveWaiters(completed);
}

void Tween::ResolveWaiters(bool completed) {
    if (!done_) return;
    if (completed)
        done_->TrySetResult();
    else
        done_->TrySetCanceled();
}

void Tween::Kill(bool complete) {
    // A piece cannot be ended alone: the request goes to the outermost sequence.
    auto root = Root();
    if (root.get() != this) {
        root->Kill(complete);
        return;
    }
    if (!IsActive()) return;
    // Ending without completing moves nothing, so it needs no waiting even in the middle of an
    // update.
    if (!complete) {
        const auto keepAlive = shared_from_this();
        Finish(false);
        return;
    }
    if (inUpdate_) {
        completeRequested_ = true;
        return;
    }
    CompleteNow();
}

void Tween::CompleteNow() {
    const auto keepAlive = shared_from_this();
    UpdateScope scope(inUpdate_);
    if (!IsInfinite()) {
        // Any position at or past the span lands on the end, which runs OnComplete and finishes
        // the tween; position_ is never lowered.
        MoveForward(std::max(position_, Span()));
        return;
    }
    // An endless tween has no final position, so it skips what is left of the delay, plays its
    // current loop to the end and stops there.
    if (!begun_) MoveForward(delay_);
    if (!IsActive()) return;
    StepTo(loop_, duration_);
    if (!IsActive()) return;
    ReachEnd();
    if (IsActive()) Finish(true);
}

void Tween::Abandon() {
    const auto keepAlive = shared_from_this();
    // Callbacks are cleared first, so neither OnComplete nor OnKill runs, while Finish still
    // cancels the waiters.
    ReleaseCaptures();
    Finish(false);
}

void Tween::ReleaseCaptures() {
    onComplete_ = nullptr;
    onKill_ = nullptr;
    link_.Reset();
}

}  // namespace engine::tween
