#pragma once

#include "engine/core/MainThreadQueue.h"

#include <functional>
#include <memory>

namespace GameFramework {

// Results of the framework's operations reach their callers from the main-thread queue, so
// never inside the call that started them. A call posted by an owner that has gone by the
// time the queue runs is dropped instead of reaching a dead object.
class DeferredCalls {
  public:
    explicit DeferredCalls(engine::MainThreadQueue& queue) : queue_(queue) {}
    ~DeferredCalls() { *alive_ = false; }
    DeferredCalls(const DeferredCalls&) = delete;
    DeferredCalls& operator=(const DeferredCalls&) = delete;

    void Post(std::function<void()> call) {
        queue_.Post([alive = std::weak_ptr<bool>(alive_), call = std::move(call)] {
            auto owner = alive.lock();
            if (owner && *owner) call();
        });
    }

  private:
    engine::MainThreadQueue& queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace GameFramework
