#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace engine::detail {

// Entries kept in the order they were added, each removable by the id it got. Taking the
// front one at a time lets the code that runs an entry add or remove others safely.
template <class V>
class OrderedRegistry {
  public:
    using Id = std::uint64_t;

    Id Add(V value) {
        const Id id = nextId_++;
        items_.emplace(id, std::move(value));
        return id;
    }

    bool Remove(Id id) { return items_.erase(id) > 0; }
    bool Contains(Id id) const { return items_.contains(id); }

    std::optional<V> TakeFront() {
        if (items_.empty()) return std::nullopt;
        auto node = items_.extract(items_.begin());
        return std::move(node.mapped());
    }

    bool Empty() const { return items_.empty(); }
    std::size_t Size() const { return items_.size(); }

  private:
    Id nextId_ = 1;
    std::map<Id, V> items_;
};

}  // namespace engine::detail
