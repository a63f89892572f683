/*
 * Takes entities through their life: requested, built or reused, shown, updated, hidden and
 * pooled. Show checks the request, parks it in loading_ and posts FinishShow, which moves the id
 * into shown_ or reports through FailShow. An id is in at most one of the two maps, and that is
 * what keeps ids unique. HideEntity takes the id out of shown_ and returns the instance to its
 * group's pool, where a later show of the same asset can pick it up. Results are queued on the
 * bus, so handlers hear them after the call that caused them.
 */
#include "framework/entity/EntityManager.h"

#include "engine/core/Log.h"
#include "framework/entity/EntityEvents.h"

#include <fmt/format.h>

#include <stdexcept>

namespace GameFramework {

EntityManager::EntityManager(engine::Scene& scene, EventBus& bus, engine::MainThreadQueue& queue,
                             engine::GameObject& entityRoot)
    : scene_(scene), bus_(bus), root_(entityRoot), deferred_(queue) {}

// Shown entities get OnHide with isShutdown true, but no OnRecycle and no event. Those the scene
// already destroyed are skipped.
EntityManager::~EntityManager() {
    for (auto& [id, entity] : shown_)
        if (entity->IsAlive()) entity->OnHide(true, {});
}

void EntityManager::RegisterEntityFactory(std::string assetName, Factory factory) {
    factories_.Register(std::move(assetName), std::move(factory));
}

bool EntityManager::AddEntityGroup(std::string name, std::size_t instanceCapacity) {
    if (HasEntityGroup(name)) return false;
    engine::GameObject& object = scene_.CreateObject("Entity Group - " + name, &root_);
    auto pool = std::make_unique<ObjectPool<Instance>>("Entity Instance Pool (" + name + ")",
                                                       instanceCapacity);
    // The name is moved last, because the object and the pool above still build their titles from
    // it.
    groups_.push_back(std::make_unique<Group>(Group{std::move(name), &object, std::move(pool)}));
    return true;
}

bool EntityManager::HasEntityGroup(std::string_view name) const {
    return FindGroup(name) != nullptr;
}

std::size_t EntityManager::EntityGroupInstanceCount(std::string_view name) const {
    const Group* group = FindGroup(name);
    return group == nullptr ? 0 : group->instances->Count();
}

EntityManager::Group* EntityManager::FindGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->name == name) return group.get();
    return nullptr;
}

void EntityManager::ShowEntity(int entityId, std::string assetName, std::string groupName,
                               UserData userData) {
    // The null check means that any logic the factory builds is accepted.
    Show(entityId, typeid(EntityLogic), nullptr, std::move(assetName), std::move(groupName),
         std::move(userData));
}

void EntityManager::Show(int entityId, std::type_index logicType,
                         std::function<bool(EntityLogic&)> isWanted, std::string assetName,
                         std::string groupName, UserData userData) {
    // Bad requests throw here, in the caller, before any state changes; later failures arrive as
    // events.
    if (assetName.empty())
        throw std::invalid_argument("EntityManager - ShowEntity failed. No asset");
    if (!HasEntityGroup(groupName)) {
        throw std::invalid_argument(fmt::format(
            "EntityManager - ShowEntity failed. Entity group '{0}' is not exist.", groupName));
    }
    // An id hidden while loading stays taken until FinishShow runs: showing 7, hiding 7 and
    // showing 7 again before the queue runs throws on the second show, although IsLoadingEntity(7)
    // is already false.
    if (HasEntity(entityId) || loading_.contains(entityId)) {
        throw std::logic_error(fmt::format(
            "EntityManager - ShowEntity failed. Entity id '{0}' is already exist.", entityId));
    }
    loading_.emplace(entityId, Loading{std::move(assetName), std::move(groupName),
                                       std::move(userData), logicType, std::move(isWanted)});
    deferred_.Post([this, entityId] { FinishShow(entityId); });
}

void EntityManager::FinishShow(int entityId) {
    auto found = loading_.find(entityId);
    if (found == loading_.end()) return;
    // Taken out of loading_ before the factory or a hook runs, so every failure below leaves the
    // id free for another show.
    Loading loading = std::move(found->second);
    loading_.erase(found);
    if (loading.hideRequested) {
        FailShow(entityId, loading,
                 fmt::format("Entity '{0}' was hidden while loading.", entityId));
        return;
    }
    // Not null: Show checked the group, and groups are only ever added.
    Group& group = *FindGroup(loading.groupName);
    EntityLogic* entity = SpawnLiveView(*group.instances, loading.assetName);
    const bool isNew = entity == nullptr;
    // The caller of ShowEntity has long returned, so a factory's exception is turned into a
    // failure event.
    try {
        if (isNew) entity = &factories_.Build(loading.assetName, scene_, *group.object);
    } catch (const std::exception& e) {
        FailShow(entityId, loading, e.what());
        return;
    }
    if (isNew)
        group.instances->Register(std::make_unique<Instance>(loading.assetName, *entity), true);
    // Checked only now, since the concrete type is unknown until an instance exists. A mismatch
    // returns the instance to the pool and switches its object off, as it was never shown.
    if (loading.isWanted && !loading.isWanted(*entity)) {
        group.instances->Unspawn(entity);
        entity->GetGameObject().SetActive(false);
        FailShow(entityId, loading,
                 fmt::format("Entity '{0}' of '{1}' is not a {2}.", entityId, loading.assetName,
                             loading.logicType.name()));
        return;
    }
    // Set before the hooks, so OnInit and OnShow can already read the id, asset and group. A
    // reused instance still holds the names of its last show until this point.
    entity->id_ = entityId;
    entity->assetName_ = loading.assetName;
    entity->groupName_ = loading.groupName;
    // A reused instance goes straight to OnShow.
    if (isNew) entity->OnInit(loading.userData);
    // Entered before OnShow, so GetEntity finds the entity from inside that hook.
    shown_.emplace(entityId, entity);
    entity->OnShow(loading.userData);

    auto args = bus_.Acquire<ShowEntitySuccessEventArgs>();
    args->EntityId = entityId;
    args->SetEntity(*entity);
    // Moved only here, after both hooks have read it.
    args->UserDataValue = std::move(loading.userData);
    bus_.Fire(this, std::move(args));
}

void EntityManager::FailShow(int entityId, const Loading& loading, std::string message) {
    engine::Log::Warning("EntityManager - Show entity '{0}' failed: {1}", entityId, message);
    auto args = bus_.Acquire<ShowEntityFailureEventArgs>();
    args->EntityId = entityId;
    args->EntityAssetName = loading.assetName;
    args->EntityGroupName = loading.groupName;
    args->ErrorMessage = std::move(message);
    args->UserDataValue = loading.userData;
    bus_.Fire(this, std::move(args));
}

// False as soon as a hide is requested, even though the entry still waits for FinishShow.
bool EntityManager::IsLoadingEntity(int entityId) const {
    auto found = loading_.find(entityId);
    return found != loading_.end() && !found->second.hideRequested;
}

EntityLogic* EntityManager::GetEntity(int entityId) const {
    auto found = shown_.find(entityId);
    return found == shown_.end() ? nullptr : found->second;
}

std::vector<EntityLogic*> EntityManager::GetAllLoadedEntities() const {
    std::vector<EntityLogic*> entities;
    for (const auto& [id, entity] : shown_)
        entities.push_back(entity);
    return entities;
}

void EntityManager::HideEntity(int entityId, UserData userData) {
    auto loading = loading_.find(entityId);
    // Nothing exists to hide yet, so the entry is only marked. FinishShow then sends the failure
    // event with the show's user data; no hide event follows, and the userData given here is not
    // used.
    if (loading != loading_.end()) {
        loading->second.hideRequested = true;
        return;
    }
    auto found = shown_.find(entityId);
    if (found == shown_.end()) {
        throw std::logic_error(
            fmt::format("EntityManager - HideEntity failed. Can not find entity '{0}'.", entityId));
    }
    EntityLogic& entity = *found->second;
    // Erased before the hooks run, so from inside OnHide the id already counts as not shown, and
    // hiding it again there throws.
    shown_.erase(found);
    Group& group = *FindGroup(entity.EntityGroupName());

    auto args = bus_.Acquire<HideEntityCompleteEventArgs>();
    args->EntityId = entityId;
    args->EntityAssetName = entity.EntityAssetName();
    args->EntityGroupName = group.name;
    args->UserDataValue = userData;
    // An entity the scene destroyed gets no hooks, but its event still goes out.
    if (entity.IsAlive()) {
        entity.OnHide(false, userData);
        entity.OnRecycle();
        // Reset after both hooks, which can therefore still read the old id.
        entity.id_ = 0;
    }
    // By identity only: also frees the entry of an entity the scene destroyed.
    group.instances->Unspawn(&entity);
    bus_.Fire(this, std::move(args));
}

void EntityManager::HideAllLoadedEntities() {
    std::vector<int> ids;
    // The ids are copied because HideEntity erases from shown_. An OnHide may also hide others:
    // with 1, 2 and 3 shown, if hiding 1 also hides 2, the check below skips 2 instead of letting
    // HideEntity throw. Loading entities are left alone.
    for (const auto& [id, entity] : shown_)
        ids.push_back(id);
    for (int id : ids)
        if (shown_.contains(id)) HideEntity(id);
}

void EntityManager::ReleaseHiddenEntities() {
    for (const auto& group : groups_)
        group->instances->ReleaseAllUnused();
}

void EntityManager::Update(double elapseSeconds, double realElapseSeconds) {
    // A snapshot, as an update may show or hide entities; in a kept buffer, so a frame
    // allocates nothing (moved out while in use, so an update inside an update is safe).
    std::vector<EntityLogic*> order = std::move(updateOrder_);
    order.clear();
    // The map is ordered, so updates run by ascending id. An entity shown during the loop first
    // updates on the next call.
    for (const auto& [id, entity] : shown_)
        order.push_back(entity);
    // Tested right before each call, as an earlier entity's update may have hidden or destroyed
    // this one.
    for (EntityLogic* entity : order)
        if (entity->IsAlive() && entity->Available())
            entity->OnUpdate(elapseSeconds, realElapseSeconds);
    updateOrder_ = std::move(order);
    for (auto& group : groups_)
        group->instances->Update(elapseSeconds);
}

}  // namespace GameFramework
