#pragma once

#include <array>
#include <compare>
#include <coroutine>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/async/OrderedRegistry.h"

namespace engine {

namespace detail {
class ScheduledWait;
}

// What a scheduled wait counts in: frames (NextFrame), the clock (unscaled delays) or game
// time that follows the time scale (scaled delays).
enum class WaitClock { Frame = 0, Unscaled = 1, Scaled = 2 };

// Resumes the coroutines that wait for a frame or a time, and keeps the detached tasks.
// Driven by the frame loop: AdvanceTo at the start of a frame, RunDue once per frame.
//
// The scheduler made last on a thread, and still alive, is that thread's current one;
// Delay, NextFrame and Detach use it. The game has one, on the main thread.
//
// Destroying it destroys the frames of the detached tasks it keeps, without resuming them,
// and cuts every other pending wait loose: such a wait is never resumed, and its frame goes
// when the task that owns it goes.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Throws std::logic_error when this thread has no scheduler.
    static Scheduler& Current();
    static Scheduler* TryCurrent();

    // The frame number and the times (nanoseconds) that waits are measured against.
    void AdvanceTo(std::int64_t frame, std::int64_t unscaledNs, std::int64_t scaledNs);
    std::int64_t Now(WaitClock clock) const { return now_[Index(clock)]; }

    // Resumes, in this order, the waits for this frame, the due unscaled timers and the due
    // scaled timers; within each kind by due time, then in the order they began waiting.
    // A wait that begins while this runs is never resumed by the same call. Returns how many
    // were resumed.
    std::size_t RunDue();

    std::size_t PendingWaitCount() const;
    // The earliest due of the waits on the clock (frame number or nanoseconds); none when
    // nothing waits on it.
    std::optional<std::int64_t> NextDue(WaitClock clock) const;
    std::size_t DetachedCount() const { return detached_.Size(); }

    // Used by the waits and the detached tasks themselves.
    struct WaitKey {
        std::int64_t due;
        std::uint64_t order;
        auto operator<=>(const WaitKey&) const = default;
    };
    WaitKey AddWait(WaitClock clock, std::int64_t due, detail::ScheduledWait& wait);
    void RemoveWait(WaitClock clock, const WaitKey& key);
    std::uint64_t AdoptDetached(std::coroutine_handle<> root);
    void ReleaseDetached(std::uint64_t id);

  private:
    static constexpr std::size_t Index(WaitClock clock) { return static_cast<std::size_t>(clock); }

    std::array<std::int64_t, 3> now_{};
    std::array<std::map<WaitKey, detail::ScheduledWait*>, 3> waits_;
    std::uint64_t nextOrder_ = 0;
    detail::OrderedRegistry<std::coroutine_handle<>> detached_;
};

}  // namespace engine
