/*
 * Passes callbacks from posting threads to the thread that calls RunPending. The mutex guards the
 * list, the closed flag and the wake handler, while callbacks run and are destroyed outside it.
 */
#include "engine/core/MainThreadQueue.h"

#include <utility>

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"

namespace engine {

bool MainThreadQueue::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (!closed_) {
            pending_.push_back(std::move(callback));
            if (wake_) wake_();
            return true;
        }
    }
    // Destroyed outside the lock: what it captured may post or lock too.
    callback = nullptr;
    return false;
}

std::size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves pending_ empty, so a post made by a running callback joins the next
        // batch.
        batch.swap(pending_);
    }
    for (auto& callback : batch) {
        if (auto error = CatchError(callback))
            Log::Error("Main thread callback failed: {0}", *error);
    }
    return batch.size();
}

void MainThreadQueue::Close() {
    // Declared outside the locked block, so the dropped callbacks are destroyed after the mutex is
    // released.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(pending_);
    }
}

void MainThreadQueue::SetWakeHandler(std::function<void()> wake) {
    // Declared before the lock, so it is destroyed after the unlock.
    std::function<void()> old;
    std::lock_guard lock(mutex_);
    old.swap(wake_);
    wake_ = std::move(wake);
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
