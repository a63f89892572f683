#pragma once

#include <memory>

namespace engine {

// The part of a scene object (a game object or a component) that handles follow: its life
// flag goes false the moment the object is destroyed, before its memory goes, so nothing that
// kept a handle (a pressed button, a tween target, a pending callback) reaches a dead object.
class Tracked {
  public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

    bool IsAlive() const { return *alive_; }

  protected:
    void MarkDestroyed() { *alive_ = false; }

  private:
    template <class T>
    friend class WeakRef;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A handle to a scene object that does not keep it alive and reads as empty once the object
// is destroyed. T is GameObject, a component type, or any base or interface of one.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    template <class U>
    WeakRef(U& object)  // NOLINT: a handle is taken from an object as naturally as a pointer
        : object_(&object), alive_(static_cast<const Tracked&>(object).alive_) {}

    T* Get() const {
        auto alive = alive_.lock();
        return alive && *alive ? object_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = WeakRef(); }

  private:
    T* object_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace engine
