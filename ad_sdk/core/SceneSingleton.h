#pragma once

#include "ad_sdk/core/TypeName.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"

#include <mutex>
#include <string>

namespace ZQ {

// Base of SDK helpers that live in the scene (they need frames or child objects): one
// component per type, the one the scene already has or else a new root object made for it.
// Once that component is destroyed (the application is quitting) no new one is taken or made,
// so code that runs during shutdown gets none instead of a fresh, unstarted helper.
//
//   class AudioHelper : public SceneSingleton<AudioHelper> { ... };
//   if (AudioHelper* helper = AudioHelper::Instance(scene)) ...
//
// A T that overrides OnDestroy calls SceneSingleton<T>::OnDestroy() from it.
template <typename T>
class SceneSingleton : public engine::Component {
  public:
    // The instance; none after it was destroyed. Main thread, like the scene; the lock keeps
    // the lookup-or-make step whole even so.
    static T* Instance(engine::Scene& scene);

    static bool IsApplicationQuitting() { return State().applicationIsQuitting; }
    // Forgets the instance and the quitting state, so each test starts from nothing.
    static void ResetForTests() {
        std::lock_guard guard(State().lock);
        State().instance.Reset();
        State().hadInstance = false;
        State().applicationIsQuitting = false;
    }

  protected:
    void OnDestroy() override {
        std::lock_guard guard(State().lock);
        // Only the instance ends the run's instance; a stray copy going away changes nothing.
        StaticState& s = State();
        if (s.hadInstance && (s.instance.Get() == nullptr || s.instance.Get() == this)) {
            s.instance.Reset();
            s.applicationIsQuitting = true;
        }
    }

  private:
    struct StaticState {
        std::mutex lock;
        engine::WeakRef<T> instance;
        bool hadInstance = false;
        bool applicationIsQuitting = false;
    };
    static StaticState& State() {
        static StaticState state;
        return state;
    }
};

template <typename T>
T* SceneSingleton<T>::Instance(engine::Scene& scene) {
    StaticState& s = State();
    std::unique_lock guard(s.lock);
    // The scene destroys at once and runs OnDestroy a frame later: a handle that went empty
    // already means the instance is gone.
    if (s.hadInstance && s.instance.Get() == nullptr) s.applicationIsQuitting = true;
    if (s.applicationIsQuitting) {
        guard.unlock();
        engine::Log::Warning(
            "[Singleton] Instance '{0}' already destroyed on application quit. Won't create "
            "again - returning null.",
            ShortTypeName(typeid(T)));
        return nullptr;
    }
    if (T* known = s.instance.Get()) return known;

    const auto found = scene.FindComponents<T>(true);
    s.hadInstance = true;
    if (found.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopenning the scene might fix it.");
        s.instance = *found.front();
        return found.front();
    }
    if (found.empty()) {
        const std::string name = "(singleton) " + ShortTypeName(typeid(T));
        engine::GameObject& object = scene.CreateObject(name);
        T& made = object.AddComponent<T>();
        s.instance = made;
        engine::Log::Info(
            "[Singleton] An instance of {0} is needed in the scene, so '{1}' was created.",
            ShortTypeName(typeid(T)), name);
        return &made;
    }
    s.instance = *found.front();
    engine::Log::Info("[Singleton] Using instance already created: {0}",
                      found.front()->GetGameObject().Name());
    return found.front();
}

}  // namespace ZQ
