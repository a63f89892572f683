#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Velmora::scripts::GameLogic {

// A set that keeps its elements in the order they were first inserted. Meant for the few
// cells of one placement or one preview, so lookups scan; clear() keeps the storage for reuse.
template <typename T>
class InsertionOrderedSet {
  public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // False when the element is already there.
    bool insert(const T& value) {
        if (contains(value)) return false;
        items_.push_back(value);
        return true;
    }
    bool contains(const T& value) const {
        return std::find(items_.begin(), items_.end(), value) != items_.end();
    }
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // The elements in insertion order.
    const std::vector<T>& Items() const { return items_; }

  private:
    std::vector<T> items_;
};

}  // namespace Velmora::scripts::GameLogic
