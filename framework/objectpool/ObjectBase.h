#pragma once

#include <string>
#include <utility>

namespace GameFramework {

template <class T>
class ObjectPool;

// One entry of an object pool: the pool's bookkeeping around a target the caller owns the
// meaning of (a view, a scene object). `target` is an identity only: the pool finds an entry
// by it and never reads through it.
class ObjectBase {
  public:
    virtual ~ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    const std::string& Name() const { return name_; }
    const void* Target() const { return target_; }
    bool IsInUse() const { return spawnCount_ > 0; }
    int SpawnCount() const { return spawnCount_; }
    // Pool time (seconds) of the last spawn or unspawn: free entries unused longest go first.
    double LastUseTime() const { return lastUseTime_; }

  protected:
    ObjectBase(std::string name, const void* target) : name_(std::move(name)), target_(target) {}

    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    // The pool drops the entry: free what the target holds. isShutdown: the pool itself is
    // going away, and what the target lives in may already be gone.
    virtual void Release(bool isShutdown) = 0;

  private:
    template <class T>
    friend class ObjectPool;

    std::string name_;
    const void* target_;
    int spawnCount_ = 0;
    double lastUseTime_ = 0;
};

}  // namespace GameFramework
