/*
 * Drives frames from a borrowed clock and reports how long the caller may wait before the next
 * one. Tick sets the time and the scheduler before it runs any work, so everything in a frame sees
 * the same time.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

FrameLoop::FrameLoop(const IClock& clock) : clock_(clock), lastReading_(clock.Now()) {}

FrameLoop::~FrameLoop() {
    // Others may still share the queue, so it is closed explicitly and not left to its destructor.
    queue_->Close();
}

void FrameLoop::Tick() {
    if (ticking_) throw std::logic_error("FrameLoop - Tick called inside a frame");
    ticking_ = true;
    // Clears the flag even when a step throws, so the next Tick is not refused.
    struct EndFrame {
        bool& ticking;
        ~EndFrame() { ticking = false; }
    } endFrame{ticking_};

    const Duration reading = clock_.Now();
    time_.Advance(reading - lastReading_);
    lastReading_ = reading;
    scheduler_.AdvanceTo(time_.FrameCount(), time_.UnscaledElapsed().count(),
                         time_.Elapsed().count());

    const std::size_t posted = queue_->RunPending();
    const std::size_t resumed = scheduler_.RunDue();
    for (const auto& phase : updatables_)
        phase->UpdateAll(time_);
    // The pending count catches callbacks posted after this frame's queue run.
    busy_ = posted > 0 || resumed > 0 || requested_ ||
            scheduler_.NextDue(WaitClock::Frame).has_value() || queue_->PendingCount() > 0;
    // Cleared after it is read, so requests from before or during the frame both count.
    requested_ = false;
}

std::optional<Duration> FrameLoop::TimeToNextTimer() const {
    if (scheduler_.NextDue(WaitClock::Frame)) return Duration::zero();
    // Due times count from the last frame; the clock has moved on since.
    const Duration sinceFrame = clock_.Now() - lastReading_;
    std::optional<Duration> soonest;
    const auto consider = [&soonest, sinceFrame](Duration d) {
        d = std::max(d - sinceFrame, Duration::zero());
        if (!soonest || d < *soonest) soonest = d;
    };
    if (auto due = scheduler_.NextDue(WaitClock::Unscaled))
        consider(Duration(*due - scheduler_.Now(WaitClock::Unscaled)));
    const double scale = time_.TimeScale();
    // Game time is turned into clock time: 100 ns left at scale 0.5 is a wait of 200 ns. A scale
    // of 0 would divide by zero, and its timers never come due.
    if (auto due = scheduler_.NextDue(WaitClock::Scaled); due && scale > 0) {
        // Rounded up, so the wake comes at or after the due time, never just before it.
        const double ns =
            std::ceil(static_cast<double>(*due - scheduler_.Now(WaitClock::Scaled)) / scale);
        // Longer waits would not fit the integer count and are left out.
        if (ns < 9.0e18) consider(Duration(static_cast<Duration::rep>(ns)));
    }
    return soonest;
}

}  // namespace engine
