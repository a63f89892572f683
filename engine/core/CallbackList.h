#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"
#include "engine/core/Registration.h"

namespace engine {

// Callbacks kept in registration order, each removed when its registration goes. Invoking
// is safe against callbacks that add or remove others: one added during an invoke waits for
// the next; one removed is not called. An exception from one is logged and the rest run.
template <class... Args>
class CallbackList : public std::enable_shared_from_this<CallbackList<Args...>> {
  public:
    using Callback = std::function<void(Args...)>;
    using Handle = Registration<CallbackList>;

    static std::shared_ptr<CallbackList> Create() { return std::make_shared<CallbackList>(); }

    [[nodiscard]] Handle Add(Callback callback) {
        const std::uint64_t id = nextId_++;
        entries_.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return Handle(this->weak_from_this(), id);
    }
    void Remove(std::uint64_t id) {
        std::erase_if(entries_, [id](auto& e) { return e.id == id; });
    }
    bool Contains(std::uint64_t id) const {
        for (const auto& e : entries_)
            if (e.id == id) return true;
        return false;
    }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(std::string_view what, Args... args) {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!Contains(entry.id)) continue;
            if (auto error = CatchError([&] { (*entry.callback)(args...); }))
                Log::Error("{0} callback failed: {1}", what, *error);
        }
    }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
