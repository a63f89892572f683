#pragma once

#include "app_shell/pool/GameItemPoolBehaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/base/PooledView.h"
#include "framework/objectpool/ObjectPool.h"
#include "framework/resource/ViewTemplate.h"

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Velmora::scripts::FrameworkComponents {

// A pool was used before it had a template, or with a view of another pool.
class GameItemPoolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Views that are made and dropped many times (pieces, cells, score pops) come from here instead
// of being built per use. The pool holds scene objects built from its template and hands out
// the component the caller asks for, so it needs no view type of the screens.
//
// - GetItem: a free view, or a new instance under the container when none is free; it keeps
//   its parent, activity and position for the caller to set.
// - Release: OnRelease hooks, back under the container, inactive, free again. A second release
//   does nothing.
// - Free views beyond Capacity are destroyed; views in use never are.
//
// Main thread only.
class GameItemPool {
  public:
    using ViewCheck = std::function<bool(const engine::GameObject& view)>;

    explicit GameItemPool(std::string poolName = {}, std::size_t capacity = 100);
    ~GameItemPool();
    GameItemPool(const GameItemPool&) = delete;
    GameItemPool& operator=(const GameItemPool&) = delete;

    const std::string& PoolName() const { return poolName_; }
    std::size_t Capacity() const { return capacity_; }
    bool Inited() const { return objectPool_ != nullptr; }
    const std::shared_ptr<const GameFramework::ViewTemplate>& ItemTemplate() const {
        return itemTemplate_;
    }

    // Keeps both; a pool without a name takes typeName. One view is built at once and kept
    // free, so a template that cannot be built, or whose view fails viewCheck, is reported here
    // (GameItemPoolError, the pool stays uninitialised) and not in the middle of a game.
    void Init(engine::GameObject& instanceContainer,
              std::shared_ptr<const GameFramework::ViewTemplate> itemTemplate,
              std::string_view typeName = {}, const ViewCheck& viewCheck = {});

    // Throws GameItemPoolError when the pool has no template or its container is gone.
    engine::GameObject& GetItemObject();
    // The view's T (a component type or an interface of one). Throws GameItemPoolError when
    // the view has none; the view goes back first.
    template <class T>
    T& GetItem() {
        engine::GameObject& object = GetItemObject();
        if (T* view = object.GetComponent<T>()) return *view;
        Release(object);
        throw GameItemPoolError(
            fmt::format("GameItemPool '{0}' - GetItem failed. The view has no {1}", poolName_,
                        typeid(T).name()));
    }

    // Throws GameItemPoolError for an object this pool did not make.
    void Release(engine::GameObject& item);
    // The view's object: a component, or an interface implemented by one.
    template <class T>
    void Release(T& view) {
        Release(ObjectOf(view));
    }

    // Destroys every free view, so the next GetItem builds one anew; views in use stay.
    std::size_t ReleaseAllUnused() { return objectPool_ ? objectPool_->ReleaseAllUnused() : 0; }

    // Views the pool holds, in use or free.
    std::size_t Count() const { return objectPool_ ? objectPool_->Count() : 0; }
    std::size_t FreeCount() const { return objectPool_ ? objectPool_->CanReleaseCount() : 0; }

  private:
    using Entry = GameFramework::PooledView<GameItemPoolBehaviour>;

    template <class T>
    engine::GameObject& ObjectOf(T& view) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            return view.GetGameObject();
        } else {
            auto* component = dynamic_cast<engine::Component*>(&view);
            if (component == nullptr) {
                throw GameItemPoolError(fmt::format(
                    "GameItemPool '{0}' - Release failed. Not a view component", poolName_));
            }
            return component->GetGameObject();
        }
    }
    engine::GameObject& Build();
    void Park(engine::GameObject& item);
    static void RunHooks(engine::GameObject& item, bool acquire);

    std::string poolName_;
    std::size_t capacity_;
    std::shared_ptr<const GameFramework::ViewTemplate> itemTemplate_;
    engine::WeakRef<engine::GameObject> instanceContainer_;
    std::unique_ptr<GameFramework::ObjectPool<Entry>> objectPool_;
    // Views reach their pool through this; it dies with the pool.
    std::shared_ptr<GameItemPool*> self_ = std::make_shared<GameItemPool*>(this);
};

}  // namespace Velmora::scripts::FrameworkComponents
