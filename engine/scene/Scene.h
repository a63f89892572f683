#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The tree of game objects of one running game, hooked into the frame loop: every live
// component is updated once a frame (Component). Main thread only.
//
// Destroy takes an object (with everything below it) out of the tree at once: it stops
// drawing, taking events and updating, and every handle to it reads empty. Its memory, and
// its components' OnDestroy, follow at the start of the next frame's updates, so code still
// running on the stack (an event handler that destroyed its own object) stays safe.
class Scene {
  public:
    explicit Scene(FrameLoop& loop);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object, last child of parent (or a new root when parent is null).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject& object);

    std::size_t RootCount() const { return roots_.size(); }
    GameObject& Root(std::size_t index) const { return *roots_.at(index); }
    // A root by name, or a path from a root ("UI/Canvas/Toast"); null when missing.
    GameObject* Find(std::string_view path) const;

    // Depth first over every root in order; see GameObject::ForEachInTree.
    template <class F>
    void ForEachObject(F&& visit, bool includeInactive = true) const {
        for (std::size_t i = 0; i < roots_.size(); ++i)
            roots_[i]->ForEachInTree(visit, includeInactive);
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots_) {
            auto more = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }

    // Window size in pixels. Canvas scalers follow it at once.
    Vector2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 size);

    FrameLoop& Loop() const { return loop_; }
    // Objects destroyed but not yet freed.
    std::size_t PendingDestroyCount() const { return graveyard_.size(); }

  private:
    friend class GameObject;

    class Collector final : public IUpdatable {
      public:
        explicit Collector(Scene& scene) : scene_(scene) {}
        void OnUpdate(const Time&) override { scene_.FreeDestroyed(); }

      private:
        Scene& scene_;
    };

    void FreeDestroyed();

    FrameLoop& loop_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    Vector2 screenSize_{1080, 1920};
    Collector collector_{*this};
    // Registered before any component, so the frees run at the start of a frame's updates.
    UpdateRegistration collectorRegistration_;
};

}  // namespace engine
