#pragma once

#include "framework/objectpool/ObjectBase.h"
#include "framework/objectpool/ObjectPoolBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

// Entries of one kind, handed out again instead of made anew.
//
// - Register adds an entry, in use or free. Spawn hands out a free entry of that name (one in
//   use too when the pool allows multi-spawn), or null: the caller then makes a new one and
//   registers it as spawned.
// - Unspawn gives an entry back; only an entry in use can be given back (a second unspawn is
//   a caller's fault and throws, so a view can never be handed out twice).
// - Release drops free entries while the pool holds more than its capacity, the ones unused
//   longest first, and free entries older than the expiry. Entries in use are never dropped,
//   so a pool may hold more than its capacity while they are out.
//
// Main thread only.
template <class T>
class ObjectPool final : public ObjectPoolBase {
    static_assert(std::derived_from<T, ObjectBase>, "pool entries derive from ObjectBase");

  public:
    ObjectPool(std::string name, std::size_t capacity, bool allowMultiSpawn = false,
               double expireSeconds = std::numeric_limits<double>::infinity())
        : name_(std::move(name)),
          capacity_(capacity),
          allowMultiSpawn_(allowMultiSpawn),
          expireSeconds_(expireSeconds) {}
    ~ObjectPool() override {
        for (auto& entry : entries_)
            Base(*entry).Release(true);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& Name() const override { return name_; }
    std::size_t Capacity() const { return capacity_; }
    // Takes effect with the next Release.
    void SetCapacity(std::size_t capacity) { capacity_ = capacity; }
    bool AllowMultiSpawn() const { return allowMultiSpawn_; }
    std::size_t Count() const override { return entries_.size(); }
    std::size_t CanReleaseCount() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const auto& e) { return !e->IsInUse(); }));
    }

    // Throws std::invalid_argument for an empty entry or one whose target is registered.
    T& Register(std::unique_ptr<T> entry, bool spawned) {
        if (!entry) throw std::invalid_argument(Message("Register failed. Empty entry"));
        if (entry->Target() != nullptr && Find(entry->Target()) != nullptr)
            throw std::invalid_argument(Message("Register failed. Target already registered"));
        T& added = *entry;
        entries_.push_back(std::move(entry));
        if (spawned) MarkSpawned(added);
        return added;
    }

    bool CanSpawn(std::string_view name = {}) const { return FindSpawnable(name) != nullptr; }

    T* Spawn(std::string_view name = {}) {
        T* entry = FindSpawnable(name);
        if (entry != nullptr) MarkSpawned(*entry);
        return entry;
    }

    // Throws std::logic_error when the target is unknown or not in use.
    void Unspawn(const void* target) {
        T* entry = Find(target);
        if (entry == nullptr) throw std::logic_error(Message("Unspawn failed. Unknown target"));
        Unspawn(*entry);
    }
    void Unspawn(T& entry) {
        if (!entry.IsInUse())
            throw std::logic_error(
                Message(fmt::format("Unspawn failed. '{0}' is not in use", entry.Name())));
        --entry.spawnCount_;
        entry.lastUseTime_ = now_;
        Base(entry).OnUnspawn();
    }

    T* Find(const void* target) const {
        for (const auto& entry : entries_)
            if (entry->Target() == target) return entry.get();
        return nullptr;
    }

    // Moves the pool's clock (for expiry and the unused-longest order) and releases.
    void Update(double elapseSeconds) override {
        now_ += elapseSeconds;
        Release();
    }

    // Returns how many entries were dropped.
    std::size_t Release() override {
        // Called every frame; most frames nothing is over capacity or expired, and then
        // nothing is listed or sorted.
        if (entries_.size() <= capacity_ &&
            std::none_of(entries_.begin(), entries_.end(), [this](const auto& entry) {
                return !entry->IsInUse() && now_ - entry->lastUseTime_ >= expireSeconds_;
            }))
            return 0;
        std::vector<T*> candidates;
        for (const auto& entry : entries_)
            if (!entry->IsInUse()) candidates.push_back(entry.get());
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const T* a, const T* b) { return a->lastUseTime_ < b->lastUseTime_; });
        std::size_t overCapacity = entries_.size() > capacity_ ? entries_.size() - capacity_ : 0;
        std::vector<T*> dropped;
        for (T* entry : candidates) {
            const bool expired = now_ - entry->lastUseTime_ >= expireSeconds_;
            if (overCapacity > 0 || expired) {
                dropped.push_back(entry);
                if (overCapacity > 0) --overCapacity;
            }
        }
        return Drop(dropped);
    }

    std::size_t ReleaseAllUnused() override {
        std::vector<T*> dropped;
        for (const auto& entry : entries_)
            if (!entry->IsInUse()) dropped.push_back(entry.get());
        return Drop(dropped);
    }

  private:
    // The hooks are the entry's own business; the pool reaches them through the base.
    static ObjectBase& Base(T& entry) { return entry; }

    T* FindSpawnable(std::string_view name) const {
        for (const auto& entry : entries_) {
            if (entry->Name() != name) continue;
            if (allowMultiSpawn_ || !entry->IsInUse()) return entry.get();
        }
        return nullptr;
    }

    void MarkSpawned(T& entry) {
        ++entry.spawnCount_;
        entry.lastUseTime_ = now_;
        Base(entry).OnSpawn();
    }

    std::size_t Drop(const std::vector<T*>& dropped) {
        for (T* entry : dropped) {
            auto it = std::find_if(entries_.begin(), entries_.end(),
                                   [&](const auto& e) { return e.get() == entry; });
            std::unique_ptr<T> owned = std::move(*it);
            entries_.erase(it);
            Base(*owned).Release(false);
        }
        return dropped.size();
    }

    std::string Message(std::string_view what) const {
        return fmt::format("ObjectPool '{0}' - {1}", name_, what);
    }

    std::string name_;
    std::size_t capacity_;
    bool allowMultiSpawn_;
    double expireSeconds_;
    double now_ = 0;
    std::vector<std::unique_ptr<T>> entries_;
};

}  // namespace GameFramework
