/*
 * Matches the framework's queued show and hide records with the callers waiting for them.
 * CreateEntity leaves a callback under the entity's id, and the success or failure record takes it
 * out and completes it. Shown entities are kept as weak references until their hide record or
 * ClearEntities removes them. Init must run first, since without its subscriptions no record
 * reaches the callbacks.
 */
#include "app_shell/entity/EntityManagerComponent.h"

#include "engine/core/Log.h"
#include "framework/entity/EntityEvents.h"

#include <vector>

namespace Velmora::scripts::FrameworkComponents {

namespace {
constexpr std::size_t kComboTextInstances = 8;
constexpr std::size_t kClearEffectInstances = 24;  // three clears of eight lines in flight
}  // namespace

EntityManagerComponent::EntityManagerComponent(GameFramework::EntityManager& entity,
                                               GameFramework::EventBus& event)
    : entity_(entity), event_(event) {}

EntityManagerComponent::~EntityManagerComponent() {
    *alive_ = false;
    // The subscriptions exist only after Init, and are removed by the same owner and name they
    // were made with.
    if (inited_) {
        event_.Unsubscribe(GameFramework::ShowEntitySuccessEventArgs::EventId(), this,
                           "OnShowEntitySuccess");
        event_.Unsubscribe(GameFramework::ShowEntityFailureEventArgs::EventId(), this,
                           "OnShowEntityFailure");
        event_.Unsubscribe(GameFramework::HideEntityCompleteEventArgs::EventId(), this,
                           "OnHideEntityComplete");
    }
    // Whoever still awaits a show must not wait for a component that is gone.
    auto callbacks = std::move(_showCallbacks);
    // The loop walks a local map, so a callback that reaches back into _showCallbacks cannot
    // disturb it.
    for (auto& [id, callback] : callbacks)
        callback(std::make_exception_ptr(engine::TaskCanceled()), nullptr);
}

void EntityManagerComponent::Init() {
    if (inited_) return;
    inited_ = true;
    entity_.AddEntityGroup(EntityGroups::GameComboText, kComboTextInstances);
    entity_.AddEntityGroup(EntityGroups::BlockClearEffect, kClearEffectInstances);
    event_.Subscribe<GameFramework::ShowEntitySuccessEventArgs>(
        this, "OnShowEntitySuccess",
        [this](const void*, const GameFramework::ShowEntitySuccessEventArgs& e) {
            OnShowEntitySuccess(e.EntityId, e.Entity());
        });
    event_.Subscribe<GameFramework::ShowEntityFailureEventArgs>(
        this, "OnShowEntityFailure",
        [this](const void*, const GameFramework::ShowEntityFailureEventArgs& e) {
            OnShowEntityFailure(e.EntityId, e.ErrorMessage);
        });
    event_.Subscribe<GameFramework::HideEntityCompleteEventArgs>(
        this, "OnHideEntityComplete",
        [this](const void*, const GameFramework::HideEntityCompleteEventArgs& e) {
            OnHideEntityComplete(e.EntityId);
        });
}

// An entity is recorded only if its logic still carries the reported id. If the record says 5 but
// the logic now says 9, nothing is stored and the caller waiting for 5 gets an error.
void EntityManagerComponent::OnShowEntitySuccess(int id, GameFramework::EntityLogic* logic) {
    // The record waited in the bus's queue: the entity may have been hidden or destroyed since.
    if (logic != nullptr && logic->Id() == id)
        _entities.insert_or_assign(id, engine::WeakRef<GameFramework::EntityLogic>(*logic));
    auto found = _showCallbacks.find(id);
    if (found == _showCallbacks.end()) return;
    // The callback leaves the map before it is called, so it runs once and may start another show.
    ShowCallback callback = std::move(found->second);
    _showCallbacks.erase(found);
    if (logic != nullptr && logic->Id() == id)
        callback(nullptr, logic);
    else
        callback(std::make_exception_ptr(std::runtime_error(
                     fmt::format("Entity '{0}' was gone before its show was reported.", id))),
                 nullptr);
}

void EntityManagerComponent::OnShowEntityFailure(int id, const std::string& message) {
    auto found = _showCallbacks.find(id);
    // No callback means the show was dropped by a cancel or was not asked for through
    // CreateEntity; there is nobody to tell.
    if (found == _showCallbacks.end()) return;
    ShowCallback callback = std::move(found->second);
    _showCallbacks.erase(found);
    callback(std::make_exception_ptr(std::runtime_error(message)), nullptr);
}

void EntityManagerComponent::OnHideEntityComplete(int id) {
    _entities.erase(id);
}

// Runs when a CreateEntity token is cancelled. If the callback is already gone, the show has been
// answered and the entity belongs to its caller, so it is left alone.
void EntityManagerComponent::DropPendingShow(int id) {
    if (_showCallbacks.erase(id) == 0) return;
    if (entity_.IsLoadingEntity(id) || entity_.HasEntity(id)) entity_.HideEntity(id);
}

// WaitEntityCreate uses this to choose between waiting another frame and giving up with null.
bool EntityManagerComponent::IsPending(int id) const {
    return entity_.IsLoadingEntity(id) || entity_.HasEntity(id);
}

void EntityManagerComponent::ClearEntities() {
    // Ids are copied first, because a hide may lead to OnHideEntityComplete, which erases from the
    // map being walked.
    std::vector<int> ids;
    for (const auto& [id, logic] : _entities)
        ids.push_back(id);
    for (int id : ids) {
        try {
            entity_.HideEntity(id);
        } catch (const std::exception& e) {
            engine::Log::Warning("EntityManagerComponent - ClearEntities: {0}", e.what());
        }
    }
    // Also forgets entities whose hide threw. Shows still pending are not touched and will be
    // recorded when they arrive.
    _entities.clear();
}

GameFramework::EntityLogic* EntityManagerComponent::FindEntity(int id) const {
    auto found = _entities.find(id);
    return found == _entities.end() ? nullptr : found->second.Get();
}

}  // namespace Velmora::scripts::FrameworkComponents
