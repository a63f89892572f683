#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

#include <cstddef>
#include <vector>

namespace Velmora::scripts::UI {

// The presentation work a game screen has started and not awaited (a clear's feedback, the
// score count-up): the end of a game and the revival offer wait for it, so a popup never
// opens over an effect still playing.
//
// The list owns what it is given. CancelAll (the game shuts down, the screen closes) destroys
// every pending task without resuming it, so none of them reaches a game that is gone, and
// every wait on the list ends with TaskCanceled. A task that fails is logged and leaves the
// list like one that completed. A task must not cancel the list it is on from inside itself.
// Main thread only.
class PresentationTasks {
  public:
    PresentationTasks() = default;
    ~PresentationTasks() { CancelAll(); }
    PresentationTasks(const PresentationTasks&) = delete;
    PresentationTasks& operator=(const PresentationTasks&) = delete;

    // Ignores an empty task; one that already ended only has its failure, if any, logged.
    void AddTask(engine::Task<void> task);
    // No task is pending.
    bool IsAllTasksCompleted();
    std::size_t PendingCount();
    // Completes once every task pending at the time of the call has ended; tasks added later
    // are not waited for.
    engine::Task<void> WaitAllTasksCompleted(engine::CancellationToken token = {});
    void CancelAll();

  private:
    struct Entry {
        engine::Task<void> watch;
        engine::TaskCompletionSource<void> ended;
        bool IsPending() const { return !ended.IsCompleted(); }
    };

    static engine::Task<void> Watch(engine::Task<void> task,
                                    engine::TaskCompletionSource<void> ended);
    static engine::Task<void> WaitFor(std::vector<engine::TaskCompletionSource<void>> ends,
                                      engine::CancellationToken token);
    // Forgets the entries whose task has ended.
    void Prune();

    std::vector<Entry> entries_;
};

}  // namespace Velmora::scripts::UI
