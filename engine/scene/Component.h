#pragma once

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/IUpdatable.h"
#include "engine/core/Time.h"
#include "engine/core/UpdateList.h"
#include "engine/scene/WeakRef.h"

namespace engine {

class GameObject;
class RectTransform;

// A piece of behaviour on a game object. Added with GameObject::AddComponent<T>(args...),
// owned by the object, destroyed with it. Derived classes override the hooks they need:
//   Awake                    once, right after the component was added;
//   OnEnable / OnDisable     whenever it becomes active and enabled / stops being so
//                            (object activity in the hierarchy and the enabled flag);
//   Start                    once, before its first Update;
//   Update                   once a frame while active and enabled, from the frame loop;
//   OnTransformParentChanged after its object or an ancestor got a new parent;
//   OnTransformChildrenChanged after its object gained, lost or reordered a child, or a
//                            child was activated or deactivated (layouts follow their
//                            children with it);
//   OnDestroy                when its object is destroyed (after OnDisable).
// An exception from a hook is logged and does not stop the others.
//
// Components are updated in the order they were added, across the whole scene; one added
// during a frame is first updated in the next frame.
class Component : public Tracked {
  public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    RectTransform& Transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy: the state in which it gets updates
    // and events.
    bool IsActiveAndEnabled() const;

    // Shorthands for the same calls on its object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(const Time& /*time*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // Which pass of the frame's updates calls Start and Update (read once, when added): the
    // engine's own components (particles) run after the game's code and the tweens.
    virtual UpdatePhase GetUpdatePhase() const { return UpdatePhase::Update; }
    // False for a component with neither Start nor Update (read once, when added): it stays
    // off the frame's update list, which every frame walks whole. The drawing and layout
    // parts, one or more on every object, say so.
    virtual bool TakesUpdates() const { return true; }

  private:
    friend class GameObject;

    class Ticker final : public IUpdatable {
      public:
        explicit Ticker(Component& owner) : owner_(owner) {}
        void OnUpdate(const Time& time) override;
        // The carried state, so the frame's walk of the list reads no object.
        bool IsActive() const override { return owner_.live_; }

      private:
        Component& owner_;
    };

    void Attach(GameObject& owner);
    // Called by the object when the component's active-and-enabled state may have changed.
    void SyncEnabledState();
    // Destroy: out of the game at once (OnDisable, no more updates, handles empty), then
    // OnDestroy just before the memory goes.
    void BeginDestroy();
    void FinishDestroy();
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    // OnEnable ran and OnDisable has not yet: IsActiveAndEnabled as last synced, which every
    // change of the enabled flag, the object's activity or destruction does at once.
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    Ticker ticker_{*this};
    UpdateRegistration registration_;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
