#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "framework/base/DeferredCalls.h"
#include "framework/base/PooledView.h"
#include "framework/base/UserData.h"
#include "framework/base/ViewFactoryRegistry.h"
#include "framework/entity/EntityLogic.h"
#include "framework/events/EventBus.h"
#include "framework/objectpool/ObjectPool.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace GameFramework {

// Entities by caller-chosen id, in entity groups that keep hidden instances for reuse.
// ShowEntity returns at once; the entity is built (or a hidden one of its asset reused) from
// the main-thread queue and ShowEntitySuccessEventArgs or ShowEntityFailureEventArgs goes out
// on the bus. HideEntity runs the hide hooks at once, fires HideEntityCompleteEventArgs and
// puts the instance back into its group's pool.
//
// Main thread only.
class EntityManager {
  public:
    using Factory = ViewFactoryRegistry<EntityLogic>::Factory;

    EntityManager(engine::Scene& scene, EventBus& bus, engine::MainThreadQueue& queue,
                  engine::GameObject& entityRoot);
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    void RegisterEntityFactory(std::string assetName, Factory factory);

    // False when the group exists. instanceCapacity: hidden instances kept beyond which the
    // ones unused longest are destroyed.
    bool AddEntityGroup(std::string name, std::size_t instanceCapacity = 16);
    bool HasEntityGroup(std::string_view name) const;
    std::size_t EntityGroupInstanceCount(std::string_view name) const;

    // Throws std::logic_error when the id is shown or loading, std::invalid_argument for an
    // unknown group. The typed form fails the show (event) when the built logic is not a T.
    void ShowEntity(int entityId, std::string assetName, std::string groupName,
                    UserData userData = {});
    template <class T>
    void ShowEntity(int entityId, std::string assetName, std::string groupName,
                    UserData userData = {}) {
        Show(
            entityId, typeid(T), [](EntityLogic& l) { return dynamic_cast<T*>(&l) != nullptr; },
            std::move(assetName), std::move(groupName), std::move(userData));
    }

    bool IsLoadingEntity(int entityId) const;
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    EntityLogic* GetEntity(int entityId) const;
    std::vector<EntityLogic*> GetAllLoadedEntities() const;

    // A loading entity is dropped when it arrives and its show fails. Throws std::logic_error
    // for an id that is neither loading nor shown.
    void HideEntity(int entityId, UserData userData = {});
    void HideAllLoadedEntities();
    // Drops the hidden instances every group keeps for reuse, so the next show of each asset
    // builds it anew (after a restart into another theme, in that theme's look).
    void ReleaseHiddenEntities();

    void Update(double elapseSeconds, double realElapseSeconds);

  private:
    using Instance = PooledView<EntityLogic>;
    struct Group {
        std::string name;
        engine::GameObject* object;
        std::unique_ptr<ObjectPool<Instance>> instances;
    };
    struct Loading {
        std::string assetName;
        std::string groupName;
        UserData userData;
        std::type_index logicType;
        std::function<bool(EntityLogic&)> isWanted;
        bool hideRequested = false;
    };

    void Show(int entityId, std::type_index logicType, std::function<bool(EntityLogic&)> isWanted,
              std::string assetName, std::string groupName, UserData userData);
    void FinishShow(int entityId);
    void FailShow(int entityId, const Loading& loading, std::string message);
    Group* FindGroup(std::string_view name) const;

    engine::Scene& scene_;
    EventBus& bus_;
    engine::GameObject& root_;
    ViewFactoryRegistry<EntityLogic> factories_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::map<int, Loading> loading_;
    std::map<int, EntityLogic*> shown_;
    DeferredCalls deferred_;
    std::vector<EntityLogic*> updateOrder_;  // Update's snapshot, kept for its buffer
};

}  // namespace GameFramework
