/*
 * Owns pools of different entry types in one map, keyed by entry type and name together, so pools
 * of two types may share a name. Both creation calls go through one helper, which refuses a
 * duplicate key. The per-frame and clean-up calls reach the pools through their common base, while
 * typed lookups cast back to the concrete pool.
 */
#pragma once

#include "framework/objectpool/ObjectPool.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace GameFramework {

// The pools of the game by entry type and name; Update moves every pool's clock and releases
// what it holds free beyond capacity or expiry. Main thread only.
class ObjectPoolManager {
  public:
    // Throws std::logic_error when a pool of that type and name exists.
    template <class T>
    ObjectPool<T>& CreateSingleSpawnObjectPool(std::string name, std::size_t capacity,
                                               double expireSeconds = kNeverExpire) {
        return Create<T>(std::move(name), capacity, false, expireSeconds);
    }
    template <class T>
    ObjectPool<T>& CreateMultiSpawnObjectPool(std::string name, std::size_t capacity,
                                              double expireSeconds = kNeverExpire) {
        return Create<T>(std::move(name), capacity, true, expireSeconds);
    }

    template <class T>
    ObjectPool<T>* GetObjectPool(const std::string& name) const {
        auto found = pools_.find(Key{typeid(T), name});
        // The cast holds because Create files nothing but an ObjectPool<T> under typeid(T).
        return found == pools_.end() ? nullptr : static_cast<ObjectPool<T>*>(found->second.get());
    }
    template <class T>
    bool HasObjectPool(const std::string& name) const {
        return GetObjectPool<T>(name) != nullptr;
    }
    // Erasing runs the pool's destructor, which releases its entries, those in use included.
    // References and pointers to the pool or its entries are invalid afterwards.
    template <class T>
    bool DestroyObjectPool(const std::string& name) {
        return pools_.erase(Key{typeid(T), name}) > 0;
    }
    std::size_t Count() const { return pools_.size(); }

    void Update(double elapseSeconds) {
        for (auto& [key, pool] : pools_)
            pool->Update(elapseSeconds);
    }
    void ReleaseAllUnused() {
        for (auto& [key, pool] : pools_)
            pool->ReleaseAllUnused();
    }

    // No idle time reaches infinity, so the pool's `>=` expiry test stays false.
    static constexpr double kNeverExpire = std::numeric_limits<double>::infinity();

  private:
    using Key = std::pair<std::type_index, std::string>;

    template <class T>
    ObjectPool<T>& Create(std::string name, std::size_t capacity, bool multi, double expire) {
        // The key copies the name, because the original is moved into the pool below.
        Key key{typeid(T), name};
        if (pools_.contains(key)) {
            throw std::logic_error(
                fmt::format("ObjectPoolManager - Create failed. Pool '{0}' of {1} already exists",
                            name, typeid(T).name()));
        }
        auto pool = std::make_unique<ObjectPool<T>>(std::move(name), capacity, multi, expire);
        // Taken before ownership moves into the map; the pool itself stays at the same address.
        ObjectPool<T>& created = *pool;
        pools_.emplace(std::move(key), std::move(pool));
        return created;
    }

    std::map<Key, std::unique_ptr<ObjectPoolBase>> pools_;
};

}  // namespace GameFramework
