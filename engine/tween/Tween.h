#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/IClock.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

inline constexpr int kInfiniteLoops = -1;

// Something that plays over time: a value tween, a shake, a path, a sequence. Its timeline is
// the delay, then the loops one after the other; a yoyo loop counts one pass, so two yoyo
// loops go there and back. Positions are whole nanoseconds from the tween's start, so a tween
// ends exactly on the frame whose time reaches its end, like the engine's Delay.
//
// A top-level tween is moved by its manager, a tween inside a sequence by the sequence. It
// begins (reads its start value) when its position first reaches the end of its delay.
//
// Lifetime: Waiting (in its delay) -> Playing -> Completed or Killed. OnComplete runs when it
// reaches its end (also through Kill with complete); OnKill runs last, once, whatever ended
// it. Awaiting it completes when it completes and throws TaskCanceled when it is killed
// without completing. A tween inside a sequence completes each time the sequence plays it to
// its end (OnComplete runs each time, awaiters resume the first time) and ends with its
// sequence; killing it kills the whole sequence, which would otherwise go on driving it.
//
// Callbacks may kill or start tweens, and awaiters resume inline; both are safe. An exception
// from a callback is logged and does not stop the tween.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;
    enum class State { Waiting, Playing, Completed, Killed };

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Layout: only before the tween begins and not once it is in a sequence, which placed it
    // by its length. Throw std::logic_error otherwise, std::invalid_argument for loops < -1.
    // A negative delay counts as none; loops 0 counts as 1.
    void SetDelay(Duration delay);
    void SetLoops(int loops, LoopType type);
    void SetUnscaled(bool unscaled);

    // At any time.
    void SetEase(Ease ease) { ease_ = ease; }
    void SetTarget(const void* target) { target_ = target; }
    void SetOnComplete(Callback callback) { onComplete_ = std::move(callback); }
    void SetOnKill(Callback callback) { onKill_ = std::move(callback); }
    // Killed (without completing) when the token is cancelled, at once if it already is: the
    // owner's shutdown stops the tweens that write into it.
    void SetLink(const CancellationToken& token);

    State GetState() const { return state_; }
    bool IsActive() const { return state_ == State::Waiting || state_ == State::Playing; }
    // Reached its end at least once.
    bool IsCompleted() const { return completedOnce_; }
    bool HasBegun() const { return begun_; }
    bool IsNested() const { return nested_; }
    bool IsUnscaled() const { return unscaled_; }
    // Its playhead is being moved right now (a callback of its own is running).
    bool IsMoving() const { return inUpdate_; }
    bool IsInfinite() const { return loops_ == kInfiniteLoops; }
    Duration Delay() const { return delay_; }
    Duration LoopDuration() const { return duration_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    Ease GetEase() const { return ease_; }
    // Delay plus every loop; Duration::max() when it loops forever.
    Duration Span() const;
    const void* Target() const { return target_; }
    // Whether killing by this target ends the tween (a sequence: also through its pieces).
    virtual bool Targets(const void* target) const;

    // Without complete the values stay where they are. With complete the tween plays to its
    // end at once (a sequence runs the callbacks it passes) and completes; one that loops
    // forever ends its current loop. A tween in a sequence kills its whole sequence.
    void Kill(bool complete = false);

    // Completes when the tween completes, at once when it has already; throws TaskCanceled
    // when it is killed without completing, or when the token is cancelled first (then only
    // this wait ends, not the tween).
    Task<void> Wait(CancellationToken token = {});

    // Moves the playhead to a position of the tween's own timeline (delay included): forwards
    // it plays what it passes, backwards it only sets the values.
    void GotoPosition(Duration position);
    // Back to before its start; a tween that has begun shows its start again.
    void Rewind();

    // For the manager: the frame times it was created at, on both clocks.
    void SetStartTimes(Duration scaled, Duration unscaled);
    Duration StartTime() const { return unscaled_ ? startUnscaled_ : startScaled_; }
    // For the manager going away: ends the tween without running its callbacks (they may
    // reach objects that are already gone); awaiters get TaskCanceled.
    void Abandon();
    // Drops accessors and callbacks, and with them whatever they hold, once the tween has
    // ended and left its manager; a handle may keep the tween itself longer.
    virtual void ReleaseCaptures();

    // For sequences.
    void BecomePieceOf(const std::shared_ptr<Tween>& parent);
    bool IsAncestorOrSelf(const Tween& other) const;
    // The end of life of a piece, when its sequence ends: completed when it ever completed.
    void FinishAsPiece() { Finish(completedOnce_); }

  protected:
    Tween(Duration loopDuration, Ease ease);

    void SetLoopDuration(Duration duration) { duration_ = duration; }
    void RequireConfigurable(const char* what) const;
    static void Invoke(const Callback& callback, const char* what);

    // Once, when the playhead first passes the delay.
    virtual void OnBegin() {}
    // A leaf shows its value at an eased progress of its loop (0..1, may overshoot).
    virtual void Render(double /*progress*/) {}
    // Shows the state at a time of the current pass (0..loop duration), nothing else.
    virtual void RenderAt(Duration played);
    // Plays a pass from one time to another; a sequence runs what lies between on the way.
    // A fresh pass starts from -1 ns, so what sits at time 0 is passed too.
    virtual void PlayBetween(Duration /*from*/, Duration to) { RenderAt(to); }
    // Shows the state before the first loop.
    virtual void RenderStart() { Render(0); }
    // Whether every loop has to be played through (a sequence's callbacks) or only the last.
    virtual bool CrossingsMatter() const { return false; }
    // The tween ends (a sequence ends its pieces).
    virtual void OnFinished() {}

  private:
    struct Playhead {
        std::int64_t loop;
        Duration time;
        bool ends;
    };

    Duration Total() const;
    Playhead PlayheadAt(Duration local) const;
    bool IsForwardPass(std::int64_t loop) const {
        return loopType_ == LoopType::Restart || loop % 2 == 0;
    }
    void MoveForward(Duration position);
    void MoveBack(Duration position);
    void StepTo(std::int64_t loop, Duration time);
    void ReachEnd();
    void Finish(bool completed);
    void CompleteNow();
    void ResolveWaiters(bool completed);
    std::shared_ptr<Tween> Root();

    Duration delay_{};
    Duration duration_{};
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool unscaled_ = false;
    const void* target_ = nullptr;
    Callback onComplete_;
    Callback onKill_;
    CancellationRegistration link_;
    std::optional<TaskCompletionSource<void>> done_;

    State state_ = State::Waiting;
    bool begun_ = false;
    bool atEnd_ = false;
    bool completedOnce_ = false;
    bool nested_ = false;
    bool inUpdate_ = false;
    bool completeRequested_ = false;
    std::weak_ptr<Tween> parent_;
    Duration position_{-1};
    std::int64_t loop_ = 0;
    Duration played_{-1};
    Duration startScaled_{};
    Duration startUnscaled_{};
};

}  // namespace engine::tween
