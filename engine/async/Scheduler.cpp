#include "engine/async/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/async/ScheduledWait.h"

namespace engine {

namespace {

// A stack rather than one pointer, so schedulers made in tests may end in any order.
std::vector<Scheduler*>& ThreadSchedulers() {
    thread_local std::vector<Scheduler*> schedulers;
    return schedulers;
}

}  // namespace

Scheduler::Scheduler() {
    ThreadSchedulers().push_back(this);
}

Scheduler::~Scheduler() {
    // Detached frames first: while they are destroyed their waits still take themselves off
    // our lists, and a destroyed cancellation source may resume others, which may detach or
    // wait again; keep going until nothing is left.
    while (auto root = detached_.TakeFront())
        root->destroy();
    for (auto& waits : waits_) {
        for (auto& [key, wait] : waits)
            wait->Orphan();
        waits.clear();
    }
    auto& schedulers = ThreadSchedulers();
    schedulers.erase(std::remove(schedulers.begin(), schedulers.end(), this), schedulers.end());
}

Scheduler& Scheduler::Current() {
    if (auto* scheduler = TryCurrent()) return *scheduler;
    throw std::logic_error("Scheduler - no frame loop runs on this thread");
}

Scheduler* Scheduler::TryCurrent() {
    const auto& schedulers = ThreadSchedulers();
    return schedulers.empty() ? nullptr : schedulers.back();
}

void Scheduler::AdvanceTo(std::int64_t frame, std::int64_t unscaledNs, std::int64_t scaledNs) {
    now_[Index(WaitClock::Frame)] = frame;
    now_[Index(WaitClock::Unscaled)] = unscaledNs;
    now_[Index(WaitClock::Scaled)] = scaledNs;
}

std::size_t Scheduler::RunDue() {
    std::size_t fired = 0;
    // Waits that begin meanwhile have a later order and, being due in the future of their own
    // clock, a later key; the cut-off keeps one anyway from running in this call.
    const std::uint64_t cutoff = nextOrder_;
    for (auto clock : {WaitClock::Frame, WaitClock::Unscaled, WaitClock::Scaled}) {
        auto& waits = waits_[Index(clock)];
        const std::int64_t now = Now(clock);
        auto it = waits.begin();
        while (it != waits.end() && it->first.due <= now) {
            if (it->first.order >= cutoff) {
                ++it;
                continue;
            }
            auto node = waits.extract(it);
            node.mapped()->Fire();
            ++fired;
            it = waits.begin();
        }
    }
    return fired;
}

std::size_t Scheduler::PendingWaitCount() const {
    std::size_t count = 0;
    for (const auto& waits : waits_)
        count += waits.size();
    return count;
}

std::optional<std::int64_t> Scheduler::NextDue(WaitClock clock) const {
    const auto& waits = waits_[Index(clock)];
    if (waits.empty()) return std::nullopt;
    return waits.begin()->first.due;
}

Scheduler::WaitKey Scheduler::AddWait(WaitClock clock, std::int64_t due,
                                      detail::ScheduledWait& wait) {
    const WaitKey key{due, nextOrder_++};
    waits_[Index(clock)].emplace(key, &wait);
    return key;
}

void Scheduler::RemoveWait(WaitClock clock, const WaitKey& key) {
    waits_[Index(clock)].erase(key);
}

std::uint64_t Scheduler::AdoptDetached(std::coroutine_handle<> root) {
    return detached_.Add(root);
}

void Scheduler::ReleaseDetached(std::uint64_t id) {
    detached_.Remove(id);
}

}  // namespace engine
