/*
 * Runs a component's life cycle, from Attach through enabling and ticking to a destruction in two
 * steps. Hooks other than Update go through RunHook, which logs an exception and lets the caller
 * carry on. SyncEnabledState compares the wanted state with live_, so OnEnable and OnDisable
 * alternate however often it is called.
 */
#include "engine/scene/Component.h"

#include "engine/core/CatchError.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

template <class F>
void RunHook(const char* hook, const GameObject& object, F&& fn) {
    if (auto error = CatchError(std::forward<F>(fn)))
        Log::Error("{0} failed on \"{1}\": {2}", hook, object.Name(), *error);
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

RectTransform& Component::Transform() const {
    return gameObject_->Transform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncEnabledState();
}

void Component::Attach(GameObject& owner) {
    gameObject_ = &owner;
    // Registered before Awake, but the ticker reports inactive until SyncEnabledState sets live_.
    if (TakesUpdates()) registration_ = owner.GetScene().Loop().Register(ticker_, GetUpdatePhase());
    RunHook("Awake", owner, [&] { Awake(); });
    SyncEnabledState();
}

void Component::SyncEnabledState() {
    const bool shouldBeLive = IsActiveAndEnabled();
    if (shouldBeLive == live_) return;
    // Set before the hook runs, since a hook may call SetEnabled. If OnEnable disables the
    // component, the nested call sees live_ true and runs OnDisable; set afterwards, that change
    // would be missed.
    live_ = shouldBeLive;
    if (live_)
        RunHook("OnEnable", *gameObject_, [&] { OnEnable(); });
    else
        RunHook("OnDisable", *gameObject_, [&] { OnDisable(); });
}

void Component::BeginDestroy() {
    if (destroyed_) return;
    // Set first, because it makes IsActiveAndEnabled false and so lets the sync below run
    // OnDisable.
    destroyed_ = true;
    SyncEnabledState();  // OnDisable when it was live
    registration_.Reset();
    MarkDestroyed();
}

void Component::FinishDestroy() {
    RunHook("OnDestroy", *gameObject_, [&] { OnDestroy(); });
}

void Component::NotifyParentChanged() {
    RunHook("OnTransformParentChanged", *gameObject_, [&] { OnTransformParentChanged(); });
}

void Component::NotifyChildrenChanged() {
    if (destroyed_) return;
    RunHook("OnTransformChildrenChanged", *gameObject_, [&] { OnTransformChildrenChanged(); });
}

void Component::Ticker::OnUpdate(const Time& time) {
    // The frame loop logs what escapes Update; Start failing is logged the same way and is
    // not retried, as a component starts once.
    if (!owner_.started_) {
        owner_.started_ = true;
        RunHook("Start", *owner_.gameObject_, [&] { owner_.Start(); });
        // Start may have disabled or destroyed the component, in which case its first Update waits
        // or never comes.
        if (!owner_.IsActiveAndEnabled()) return;
    }
    owner_.Update(time);
}

}  // namespace engine
