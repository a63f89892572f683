/*
 * Calls each active registered updatable once per UpdateAll. Removal only clears the target, and
 * Compact erases cleared entries when no update is running, so indexes hold during the loop.
 */
#include "engine/core/UpdateList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"

namespace engine {

UpdateRegistration UpdateList::Add(IUpdatable& updatable) {
    const std::uint64_t id = nextId_++;
    entries_.push_back({id, &updatable, std::nullopt});
    // The list must be owned by a shared_ptr. Otherwise the weak pointer is empty and the
    // registration cannot remove its entry.
    return UpdateRegistration(weak_from_this(), id);
}

void UpdateList::Remove(std::uint64_t id) {
    for (auto& entry : entries_)
        if (entry.id == id) entry.target = nullptr;
    if (!updating_) Compact();
}

bool UpdateList::Contains(std::uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && e.target; });
}

void UpdateList::UpdateAll(const Time& time) {
    if (updating_) throw std::logic_error("UpdateList - UpdateAll is not reentrant");
    updating_ = true;
    // Indexes, not iterators: an update may register more and grow the vector.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        IUpdatable* target = entries_[i].target;
        // Skipping an inactive target keeps its lastError, so the same failure after a pause is
        // not logged again.
        if (!target || !target->IsActive()) continue;
        auto error = CatchError([&] { target->OnUpdate(time); });
        // The update may have removed itself; its entry stays in place until Compact.
        auto& entry = entries_[i];
        if (error && error != entry.lastError) Log::Error("Update failed: {0}", *error);
        // A successful update clears this, so a failure that returns later is logged again.
        entry.lastError = std::move(error);
    }
    updating_ = false;
    Compact();
}

std::size_t UpdateList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.target; }));
}

void UpdateList::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.target; });
}

}  // namespace engine
