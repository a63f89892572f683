/*
 * Keeps views built from one template and hands them out again instead of building new ones. Init
 * must succeed first; it builds one view as a trial and parks it as free. GetItemObject takes a
 * free view or builds one, marks it used and runs its acquire hooks; Release undoes this in
 * reverse and lets the object pool trim itself. The behaviour on each view's root carries the used
 * mark and the link back to this pool.
 */
#include "app_shell/pool/GameItemPool.h"

#include "app_shell/pool/IPoolItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <exception>

namespace Velmora::scripts::FrameworkComponents {

GameItemPool::GameItemPool(std::string poolName, std::size_t capacity)
    : poolName_(std::move(poolName)), capacity_(capacity) {}

// The object pool goes first: it destroys the views it still holds while the pool is whole.
GameItemPool::~GameItemPool() {
    // self_ is declared after objectPool_ and would otherwise be destroyed before it, cutting the
    // views' link to this pool while they are still being destroyed.
    objectPool_.reset();
}

void GameItemPool::Init(engine::GameObject& instanceContainer,
                        std::shared_ptr<const GameFramework::ViewTemplate> itemTemplate,
                        std::string_view typeName, const ViewCheck& viewCheck) {
    if (Inited()) {
        throw GameItemPoolError(
            fmt::format("GameItemPool '{0}' - Init failed. Already inited", poolName_));
    }
    if (!itemTemplate) {
        throw GameItemPoolError(
            fmt::format("GameItemPool '{0}' - Init failed. No template", poolName_));
    }
    if (poolName_.empty()) poolName_ = std::string(typeName);
    instanceContainer_ = instanceContainer;
    itemTemplate_ = std::move(itemTemplate);
    objectPool_ = std::make_unique<GameFramework::ObjectPool<Entry>>(poolName_, capacity_);

    engine::GameObject* first = nullptr;
    // Build needs the container, template and object pool in place, so they are set before the
    // trial. On failure all three are cleared again, which makes Inited() false and allows another
    // Init.
    try {
        first = &Build();
        if (viewCheck && !viewCheck(*first)) {
            throw GameItemPoolError(
                fmt::format("GameItemPool '{0}' - Init failed. Template '{1}' lacks the view",
                            poolName_, itemTemplate_->AssetName()));
        }
    } catch (...) {
        objectPool_.reset();  // destroys the built view
        itemTemplate_.reset();
        instanceContainer_.Reset();
        throw;
    }
    // Build registers a view as in use. The trial view was handed to nobody, so it is parked and
    // unspawned to become the first free one; no hooks run for it.
    Park(*first);
    objectPool_->Unspawn(first->GetComponent<GameItemPoolBehaviour>());
}

engine::GameObject& GameItemPool::GetItemObject() {
    if (!Inited()) {
        throw GameItemPoolError(
            fmt::format("GameItemPool '{0}' - GetItem failed. No template", poolName_));
    }
    // Null means no free view could be had, and a new one is built. Either way the view is already
    // counted as in use by the object pool, so only the mark and the hooks remain.
    GameItemPoolBehaviour* behaviour = GameFramework::SpawnLiveView(*objectPool_, poolName_);
    engine::GameObject& item = behaviour ? behaviour->GetGameObject() : Build();
    behaviour = item.GetComponent<GameItemPoolBehaviour>();
    behaviour->isUsed_ = true;
    RunHooks(item, true);
    return item;
}

engine::GameObject& GameItemPool::Build() {
    engine::GameObject* container = instanceContainer_.Get();
    if (container == nullptr) {
        throw GameItemPoolError(
            fmt::format("GameItemPool '{0}' - GetItem failed. The container is gone", poolName_));
    }
    engine::GameObject& item = itemTemplate_->Instantiate(*container);
    auto& behaviour = item.GetOrAddComponent<GameItemPoolBehaviour>();
    // The view gets a weak link through self_, so it can find its pool without keeping the link
    // alive.
    behaviour.pool_ = self_;
    behaviour.poolContainer_ = *container;
    objectPool_->Register(std::make_unique<Entry>(poolName_, behaviour), true);
    return item;
}

void GameItemPool::Release(engine::GameObject& item) {
    auto* behaviour = item.GetComponent<GameItemPoolBehaviour>();
    // The owner check comes before the used check: a view of another pool throws even when it is
    // free, while a second release here returns quietly.
    if (behaviour == nullptr || behaviour->ObjectPool() != this || !Inited()) {
        throw GameItemPoolError(
            fmt::format("GameItemPool '{0}' - Release failed. '{1}' is not from this pool",
                        poolName_, item.Name()));
    }
    if (!behaviour->isUsed_) return;
    // Cleared before the hooks, so an OnRelease hook that releases its own view again returns at
    // the check above instead of recursing.
    behaviour->isUsed_ = false;
    RunHooks(item, false);
    Park(item);
    objectPool_->Unspawn(behaviour);
    // May destroy free views beyond the capacity, possibly this one, so `item` must not be touched
    // afterwards.
    objectPool_->Release();
}

void GameItemPool::Park(engine::GameObject& item) {
    // If the container is gone the view keeps its parent and is only switched off.
    if (engine::GameObject* container = instanceContainer_.Get()) item.SetParent(container, false);
    item.SetActive(false);
}

void GameItemPool::RunHooks(engine::GameObject& item, bool acquire) {
    for (IPoolItem* hook : item.GetComponents<IPoolItem>()) {
        // One view's broken reset must not leave it half returned.
        try {
            if (acquire)
                hook->OnAcquire();
            else
                hook->OnRelease();
        } catch (const std::exception& e) {
            engine::Log::Error("GameItemPool - {0} hook of '{1}' failed: {2}",
                               acquire ? "OnAcquire" : "OnRelease", item.Name(), e.what());
        }
    }
}

}  // namespace Velmora::scripts::FrameworkComponents
