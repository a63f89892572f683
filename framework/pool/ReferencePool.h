#pragma once

#include "framework/pool/IReference.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace GameFramework {

// How one type's references are doing in a pool.
struct ReferencePoolInfo {
    std::size_t Unused = 0;    // cleared and waiting for the next Acquire
    std::size_t Using = 0;     // handed out and not yet given back
    std::size_t Acquired = 0;  // Acquire calls so far
    std::size_t Released = 0;  // Release calls so far
    std::size_t Created = 0;   // Acquire calls that had to make a new one
};

// Free lists of cleared references, one per concrete type, so that short-lived records (event
// arguments above all) are reused instead of made for every use.
//
// Ownership travels with the unique_ptr: Acquire hands a reference out, Release takes it back
// and clears it. Safe to use from any thread; the lock is held only around the free lists, never
// while a reference's constructor or Clear() runs.
class ReferencePool {
  public:
    ReferencePool() = default;
    ReferencePool(const ReferencePool&) = delete;
    ReferencePool& operator=(const ReferencePool&) = delete;

    // A cleared reference of type T: a given-back one when there is one, otherwise a new one.
    template <typename T>
    requires std::derived_from<T, IReference> && std::default_initializable<T> std::unique_ptr<T>
    Acquire() {
        std::unique_ptr<IReference> reused = TakeUnused(typeid(T));
        if (reused) {
            // The free list of T only ever holds objects whose dynamic type is exactly T.
            return std::unique_ptr<T>(static_cast<T*>(reused.release()));
        }
        return std::make_unique<T>();
    }

    // Clears the reference and keeps it for the next Acquire of its concrete type. An empty
    // pointer is ignored. When Clear() throws, the reference is destroyed rather than pooled
    // half-cleared, and the exception reaches the caller.
    void Release(std::unique_ptr<IReference> reference);

    template <typename T>
    ReferencePoolInfo GetInfo() const {
        return GetInfo(typeid(T));
    }
    ReferencePoolInfo GetInfo(std::type_index type) const;

    // Drops every unused reference (memory goes back; the counters stay).
    void ClearAll();

    // The pool that the game's event records come from unless a caller names another.
    static ReferencePool& Shared();

  private:
    struct Collection {
        std::vector<std::unique_ptr<IReference>> unused;
        ReferencePoolInfo info;
    };

    std::unique_ptr<IReference> TakeUnused(std::type_index type);

    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, Collection> collections_;
};

}  // namespace GameFramework
