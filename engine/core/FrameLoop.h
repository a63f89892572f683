#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Scheduler.h"
#include "engine/core/IClock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/UpdateList.h"

namespace engine {

// The passes of a frame's updates, in the order they run. The engine's own systems go after
// the game's code, so what a component starts in its Update shows in this frame's drawing.
enum class UpdatePhase {
    Update,     // components, screens, services
    Tweens,     // the tween manager
    Animators,  // animator components
    Particles,  // particle components
};

// The main loop's heart: one Tick is one frame. Everything it runs, runs on the thread
// that ticks it (the main thread). Each frame, in this order:
//   1. the time advances by what the clock moved since the previous frame (the first frame
//      measures from the loop's construction) and the frame count goes up by one;
//   2. everything other threads posted before this point runs, in posting order;
//   3. coroutines waiting for this frame (NextFrame) resume, then due unscaled timers, then
//      due scaled timers (DelayUnscaled, Delay);
//   4. every registered updatable is called, phase by phase (UpdatePhase) and within a phase
//      in registration order, skipping inactive ones.
// Work started in one step that waits for a frame or a time is resumed in a later frame,
// never in the same step.
//
// A frame is busy when it ran posted callbacks or resumed waits, when a coroutine waits for
// the next frame, or when something asked for the next frame (RequestFrame: a running tween,
// a playing animation, live particles). A window whose frame was not busy and drew what it
// drew before may sleep until input, a post, or the next timer (TimeToNextTimer).
//
// The loop owns the scheduler (current on this thread while the loop lives) and borrows
// the clock. Destroying the loop drops the callbacks still queued, then destroys the
// frames of detached tasks without resuming them.
class FrameLoop {
  public:
    explicit FrameLoop(const IClock& clock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Runs one frame. Throws std::logic_error when called from inside a frame.
    void Tick();

    const Time& GetTime() const { return time_; }
    void SetTimeScale(double scale) { time_.SetTimeScale(scale); }

    // Any thread.
    bool Post(std::function<void()> callback) { return queue_->Post(std::move(callback)); }
    // For workers that may outlive the loop: posts after its end are dropped.
    std::shared_ptr<MainThreadQueue> Queue() const { return queue_; }

    [[nodiscard]] UpdateRegistration Register(IUpdatable& updatable,
                                              UpdatePhase phase = UpdatePhase::Update) {
        return updatables_[static_cast<std::size_t>(phase)]->Add(updatable);
    }

    Scheduler& GetScheduler() { return scheduler_; }

    // Something moves on its own and needs the next frame soon. Counts for the frame being
    // run, or, between frames, for the next one.
    void RequestFrame() { requested_ = true; }
    bool LastFrameBusy() const { return busy_; }
    // Clock time until the earliest unscaled or scaled timer is due (zero when one is due or a
    // coroutine waits for a frame); none when nothing waits or game time stands still.
    std::optional<Duration> TimeToNextTimer() const;

  private:
    const IClock& clock_;
    Duration lastReading_;
    Time time_;
    bool ticking_ = false;
    bool requested_ = false;
    bool busy_ = true;
    // Declared first so it goes last: dropping queued callbacks or updatables may destroy
    // tasks, whose waits take themselves off the scheduler.
    Scheduler scheduler_;
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    std::array<std::shared_ptr<UpdateList>, 4> updatables_{
        std::make_shared<UpdateList>(), std::make_shared<UpdateList>(),
        std::make_shared<UpdateList>(), std::make_shared<UpdateList>()};
};

}  // namespace engine
