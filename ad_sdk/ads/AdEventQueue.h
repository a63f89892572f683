#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace ZQ {

// Work handed to the main thread from any thread. Append takes the lock only to add; the
// main thread takes the whole queue under the lock once a frame and runs it outside the lock,
// so work queued while it runs waits for the next frame. The empty flag is read without the
// lock as a fast check; it is atomic, so the check is a clean read on every thread.
class AdEventQueue {
  public:
    using Action = std::function<void()>;

    void Append(Action action);
    // Main thread: runs what was queued before the call, in order; returns how many.
    int RunPending();
    bool Empty() const { return empty_.load(std::memory_order_acquire); }
    void Clear();

  private:
    std::mutex lock_;
    std::vector<Action> actions_;
    std::atomic<bool> empty_{true};
};

}  // namespace ZQ
