/*
 * Keeps a free list and usage counters for each concrete type, all guarded by mutex_. TakeUnused
 * counts the request and pops a stored object, or returns null so that Acquire constructs one
 * after the lock is gone. Release clears the object first and only then takes the lock to file it.
 */
#include "framework/pool/ReferencePool.h"

namespace GameFramework {

std::unique_ptr<IReference> ReferencePool::TakeUnused(std::type_index type) {
    std::lock_guard lock(mutex_);
    Collection& collection = collections_[type];
    ++collection.info.Acquired;
    ++collection.info.Using;
    if (collection.unused.empty()) {
        ++collection.info.Created;
        return nullptr;
    }
    // Last in, first out: the object given back most recently is reused first.
    std::unique_ptr<IReference> reference = std::move(collection.unused.back());
    collection.unused.pop_back();
    collection.info.Unused = collection.unused.size();
    return reference;
}

void ReferencePool::Release(std::unique_ptr<IReference> reference) {
    if (!reference) return;
    // The dynamic type picks the list, so a derived object given back through a base pointer lands
    // under its own type, which the static_cast in Acquire relies on.
    const std::type_index type = typeid(*reference);
    try {
        reference->Clear();
    } catch (...) {
        // Destroyed with the unique_ptr on the way out; it no longer counts as handed out.
        std::lock_guard lock(mutex_);
        ReferencePoolInfo& info = collections_[type].info;
        if (info.Using > 0) --info.Using;
        throw;
    }
    std::lock_guard lock(mutex_);
    Collection& collection = collections_[type];
    ++collection.info.Released;
    // A reference made outside the pool may be given to it; never let the count wrap.
    if (collection.info.Using > 0) --collection.info.Using;
    collection.unused.push_back(std::move(reference));
    collection.info.Unused = collection.unused.size();
}

ReferencePoolInfo ReferencePool::GetInfo(std::type_index type) const {
    std::lock_guard lock(mutex_);
    auto it = collections_.find(type);
    return it == collections_.end() ? ReferencePoolInfo{} : it->second.info;
}

void ReferencePool::ClearAll() {
    std::lock_guard lock(mutex_);
    for (auto& [type, collection] : collections_) {
        // Destructors run here with the non-recursive mutex_ held, so they must not call back into
        // this pool.
        collection.unused.clear();
        collection.info.Unused = 0;
    }
}

ReferencePool& ReferencePool::Shared() {
    static ReferencePool pool;
    return pool;
}

}  // namespace GameFramework
