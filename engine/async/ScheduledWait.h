#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Suspension.h"

namespace engine::detail {

// The awaiter behind Delay and NextFrame: resumed by the scheduler once its clock reaches
// now + amount (amount in frames or nanoseconds). An amount of 0 or less does not suspend.
class ScheduledWait final : public Suspension {
  public:
    ScheduledWait(Scheduler& scheduler, WaitClock clock, std::int64_t amount,
                  CancellationToken token);
    ~ScheduledWait();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const { ThrowIfCanceled(); }

    // Called by the scheduler, which has already taken the wait off its list.
    void Fire();
    void Orphan();

  private:
    void Withdraw() noexcept override;

    Scheduler* scheduler_;
    WaitClock clock_;
    std::int64_t due_;
    std::optional<Scheduler::WaitKey> key_;
};

}  // namespace engine::detail
