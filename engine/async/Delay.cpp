/*
 * Turns each kind of delay into an amount on one of the scheduler's clocks and awaits it in
 * WaitOn.
 */
#include "engine/async/Delay.h"

#include "engine/async/ScheduledWait.h"
#include "engine/core/DurationConversion.h"

namespace engine {

namespace {

Task<void> WaitOn(WaitClock clock, std::int64_t amount, CancellationToken token) {
    // Lives in the coroutine frame, so its address stays fixed while the scheduler refers to it.
    detail::ScheduledWait wait(Scheduler::Current(), clock, amount, std::move(token));
    co_await wait;
}

}  // namespace

Task<void> Delay(Duration span, CancellationToken token) {
    return WaitOn(WaitClock::Scaled, span.count(), std::move(token));
}

Task<void> DelaySeconds(double seconds, CancellationToken token) {
    // Not a coroutine itself, so an exception from FromSeconds leaves this call directly instead
    // of through the task.
    return Delay(FromSeconds(seconds), std::move(token));
}

Task<void> DelayUnscaled(Duration span, CancellationToken token) {
    return WaitOn(WaitClock::Unscaled, span.count(), std::move(token));
}

Task<void> DelayUnscaledSeconds(double seconds, CancellationToken token) {
    return DelayUnscaled(FromSeconds(seconds), std::move(token));
}

Task<void> NextFrame(CancellationToken token) {
    // Counted in frames: awaited in frame 41, it is due at 42.
    return WaitOn(WaitClock::Frame, 1, std::move(token));
}

}  // namespace engine
