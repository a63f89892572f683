#pragma once

#include "ad_sdk/core/TypeName.h"
#include "engine/core/Log.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace ZQ {

// Base of the SDK's managers: one instance per type, made on first use and kept for the whole run.
// Once the instance has been destroyed (the application is quitting) no new one is made, so code
// that runs during shutdown gets none instead of a fresh, half-started manager.
//
//   class AdConfig : public Singleton<AdConfig> { ... };
//   if (AdConfig* config = AdConfig::Instance()) ...
template <typename T>
class Singleton {
  public:
    // The instance, made on first use; nullptr once Destroy() has run. Safe from any thread.
    static T* Instance();

    // Ends the instance for the rest of the run (the application is quitting).
    static void Destroy();

    // Forgets the instance and the quitting state, so a new run (the next application in this
    // process, or a test) starts from nothing.
    static void Reset();

    static bool IsApplicationQuitting() { return State().applicationIsQuitting.load(); }

  protected:
    Singleton() = default;
    ~Singleton() = default;

  private:
    struct StaticState {
        std::mutex lock;
        std::unique_ptr<T> instance;
        std::atomic<bool> applicationIsQuitting{false};
    };
    static StaticState& State() {
        static StaticState state;
        return state;
    }
    static std::unique_ptr<T> Release(bool quitting);
};

template <typename T>
T* Singleton<T>::Instance() {
    StaticState& s = State();
    if (s.applicationIsQuitting.load()) {
        engine::Log::Warning(
            "[Singleton] Instance '{0}' already destroyed on application quit. Won't create "
            "again - returning null.",
            ShortTypeName(typeid(T)));
        return nullptr;
    }
    std::lock_guard guard(s.lock);
    if (!s.instance) {
        s.instance = std::make_unique<T>();
        const std::string name = ShortTypeName(typeid(T));
        engine::Log::Info(
            "[Singleton] An instance of {0} is needed, so '(singleton) {0}' was created.", name);
    }
    return s.instance.get();
}

template <typename T>
std::unique_ptr<T> Singleton<T>::Release(bool quitting) {
    StaticState& s = State();
    std::lock_guard guard(s.lock);
    s.applicationIsQuitting.store(quitting);
    return std::move(s.instance);
}

template <typename T>
void Singleton<T>::Destroy() {
    // The instance dies outside the lock: its destructor may still ask for other singletons.
    Release(true).reset();
}

template <typename T>
void Singleton<T>::Reset() {
    Release(false).reset();
}

}  // namespace ZQ
