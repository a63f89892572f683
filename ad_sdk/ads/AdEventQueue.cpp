#include "ad_sdk/ads/AdEventQueue.h"

namespace ZQ {

void AdEventQueue::Append(Action action) {
    std::lock_guard guard(lock_);
    actions_.push_back(std::move(action));
    empty_.store(false, std::memory_order_release);
}

int AdEventQueue::RunPending() {
    if (Empty()) return 0;
    std::vector<Action> taken;
    {
        std::lock_guard guard(lock_);
        taken.swap(actions_);
        empty_.store(true, std::memory_order_release);
    }
    for (Action& action : taken) {
        if (action) action();
    }
    return static_cast<int>(taken.size());
}

void AdEventQueue::Clear() {
    std::lock_guard guard(lock_);
    actions_.clear();
    empty_.store(true, std::memory_order_release);
}

}  // namespace ZQ
