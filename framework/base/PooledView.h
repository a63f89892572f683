#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "framework/objectpool/ObjectBase.h"
#include "framework/objectpool/ObjectPool.h"

#include <string_view>

namespace GameFramework {

// A built view waiting in, or handed out by, an instance pool under its asset name. Dropping
// it from the pool destroys its scene object, unless the scene took it first.
template <class Logic>
class PooledView final : public ObjectBase {
  public:
    PooledView(std::string assetName, Logic& logic)
        : ObjectBase(std::move(assetName), &logic), logic_(logic), object_(logic.GetGameObject()) {}

    Logic* GetLogic() const { return logic_.Get(); }

  protected:
    void Release(bool /*isShutdown*/) override {
        if (engine::GameObject* object = object_.Get()) object->GetScene().Destroy(*object);
    }

  private:
    engine::WeakRef<Logic> logic_;
    engine::WeakRef<engine::GameObject> object_;
};

// A pooled view of that asset, taken from the pool, or none. A view the scene destroyed while it
// waited is dropped from the pool, so the caller builds a new one.
template <class Logic>
Logic* SpawnLiveView(ObjectPool<PooledView<Logic>>& pool, std::string_view assetName) {
    PooledView<Logic>* pooled = pool.Spawn(assetName);
    if (pooled == nullptr) return nullptr;
    if (Logic* logic = pooled->GetLogic()) return logic;
    pool.Unspawn(*pooled);
    pool.ReleaseAllUnused();
    return nullptr;
}

}  // namespace GameFramework
