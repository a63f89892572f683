#include "screens/game/PresentationTasks.h"

#include "engine/async/TaskCanceled.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Velmora::scripts::UI {

namespace {

void LogFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::TaskCanceled&) {
        // An effect cut short by its own owner is not a failure of the screen.
    } catch (const std::exception& e) {
        engine::Log::Warning("UIGameBase - presentation task failed:{0}", e.what());
    } catch (...) {
        engine::Log::Warning("UIGameBase - presentation task failed");
    }
}

}  // namespace

engine::Task<void> PresentationTasks::Watch(engine::Task<void> task,
                                            engine::TaskCompletionSource<void> ended) {
    try {
        co_await task;
    } catch (...) {
        LogFailure(std::current_exception());
    }
    ended.TrySetResult();
}

void PresentationTasks::AddTask(engine::Task<void> task) {
    if (!task.IsValid()) return;
    if (task.IsCompleted()) {
        try {
            task.GetResult();
        } catch (...) {
            LogFailure(std::current_exception());
        }
        return;
    }
    Prune();
    Entry entry;
    entry.watch = Watch(std::move(task), entry.ended);
    entries_.push_back(std::move(entry));
}

void PresentationTasks::Prune() {
    // Only frames that have reached their end: one that is still signalling its end (and so
    // resuming a waiter, which may add or ask) is on the stack and must not go yet.
    std::erase_if(entries_, [](const Entry& entry) { return entry.watch.IsCompleted(); });
}

bool PresentationTasks::IsAllTasksCompleted() {
    return PendingCount() == 0;
}

std::size_t PresentationTasks::PendingCount() {
    Prune();
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.IsPending(); }));
}

engine::Task<void> PresentationTasks::WaitFor(std::vector<engine::TaskCompletionSource<void>> ends,
                                              engine::CancellationToken token) {
    for (const auto& ended : ends)
        co_await ended.GetTask(token);
}

engine::Task<void> PresentationTasks::WaitAllTasksCompleted(engine::CancellationToken token) {
    Prune();
    std::vector<engine::TaskCompletionSource<void>> ends;
    ends.reserve(entries_.size());
    for (const Entry& entry : entries_)
        if (entry.IsPending()) ends.push_back(entry.ended);
    return WaitFor(std::move(ends), std::move(token));
}

void PresentationTasks::CancelAll() {
    // Taken out first: a waiter resumed by the cancellation may add or ask again. Entries that
    // are signalling their end stay until their frame has finished.
    std::vector<Entry> entries = std::exchange(entries_, {});
    for (Entry& entry : entries) {
        if (!entry.IsPending()) {
            if (!entry.watch.IsCompleted()) entries_.push_back(std::move(entry));
            continue;
        }
        entry.watch = {};
        entry.ended.TrySetCanceled();
    }
}

}  // namespace Velmora::scripts::UI
