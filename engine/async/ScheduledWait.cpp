/*
 * Puts a wait on the scheduler's list and takes it off again. key_ is set only while the wait is
 * listed, so Withdraw does nothing before suspension, after Fire or when called twice.
 */
#include "engine/async/ScheduledWait.h"

#include <limits>

namespace engine::detail {

namespace {

std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return out;
}

}  // namespace

ScheduledWait::ScheduledWait(Scheduler& scheduler, WaitClock clock, std::int64_t amount,
                             CancellationToken token)
    : Suspension(std::move(token)),
      scheduler_(&scheduler),
      clock_(clock),
      due_(SaturatingSum(scheduler.Now(clock), amount)) {}

ScheduledWait::~ScheduledWait() {
    Withdraw();
}

bool ScheduledWait::await_ready() {
    // An amount of 0 makes due_ equal to now, so the coroutine goes on without suspending.
    return CanceledBeforeWaiting() || due_ <= scheduler_->Now(clock_);
}

void ScheduledWait::await_suspend(std::coroutine_handle<> waiting) {
    key_ = scheduler_->AddWait(clock_, due_, *this);
    Park(waiting);
}

void ScheduledWait::Fire() {
    // Cleared before waking, since the resumed coroutine may destroy this wait.
    key_.reset();
    Wake();
}

void ScheduledWait::Orphan() {
    key_.reset();
    // Keeps a later Withdraw from reaching the scheduler.
    scheduler_ = nullptr;
    Abandon();
}

void ScheduledWait::Withdraw() noexcept {
    if (key_ && scheduler_) scheduler_->RemoveWait(clock_, *key_);
    key_.reset();
}

}  // namespace engine::detail
