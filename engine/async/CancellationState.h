#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/OrderedRegistry.h"

namespace engine::detail {

// What a cancellation source and its tokens share.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
  public:
    bool IsCancelled() const { return cancelled_; }

    std::uint64_t Add(std::function<void()> callback) {
        return callbacks_.Add(std::move(callback));
    }
    void Remove(std::uint64_t id) { callbacks_.Remove(id); }
    bool Contains(std::uint64_t id) const { return callbacks_.Contains(id); }

    // Runs every callback once, in registration order, then never again.
    void Cancel();
    // Runs one callback; an exception from it is logged, not passed on.
    static void Run(const std::function<void()>& callback);

  private:
    bool cancelled_ = false;
    OrderedRegistry<std::function<void()>> callbacks_;
};

}  // namespace engine::detail
