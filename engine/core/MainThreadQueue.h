#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// How other threads (ad callbacks, HTTP and download workers) hand work to the main thread.
// Post from any thread; the frame loop takes the whole queue once a frame under the lock and
// runs it outside the lock, so a callback may post again (it runs in the next frame) and a
// poster never waits for a callback to finish.
//
// Workers hold the queue by shared_ptr: once the loop has closed it, a late post is dropped
// instead of reaching a loop that no longer exists.
class MainThreadQueue {
  public:
    // False, with the callback dropped, once the queue is closed.
    bool Post(std::function<void()> callback);

    // Runs, on the calling thread and in posting order, everything posted before the call.
    // An exception from one callback is logged and the rest still run. Returns how many ran.
    std::size_t RunPending();

    // Drops what is pending without running it and refuses later posts.
    void Close();

    std::size_t PendingCount() const;

    // Called on the posting thread after each accepted post, so a main thread that sleeps
    // until something happens is woken. Must not post; empty for none.
    void SetWakeHandler(std::function<void()> wake);

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    bool closed_ = false;
    // Run under the lock: clearing it waits for a post that is calling it.
    std::function<void()> wake_;
};

}  // namespace engine
