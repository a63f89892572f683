#pragma once

#include "app_shell/entity/EntityExtension.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/WeakRef.h"
#include "framework/base/UserData.h"
#include "framework/entity/EntityLogic.h"
#include "framework/entity/EntityManager.h"
#include "framework/events/EventBus.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Velmora::scripts::FrameworkComponents {

// The entity groups the game's effects are shown in.
struct EntityGroups {
    static constexpr const char* GameComboText = "GameComboText";
    static constexpr const char* BlockClearEffect = "BlockClearEffect";
};

// Turns the framework's show-by-id into an awaitable that completes with the shown logic, and
// keeps the entities that are shown and not yet hidden. Main thread only.
class EntityManagerComponent {
  public:
    EntityManagerComponent(GameFramework::EntityManager& entity, GameFramework::EventBus& event);
    ~EntityManagerComponent();
    EntityManagerComponent(const EntityManagerComponent&) = delete;
    EntityManagerComponent& operator=(const EntityManagerComponent&) = delete;

    // Hears the framework's shown, failed and hidden records and makes sure the game's entity
    // groups exist. A second call changes nothing.
    void Init();

    // Shows an entity of logic T under the next id and completes with its logic once shown.
    // A failed show fails the task with the framework's error text. When the token is
    // cancelled first the task ends with TaskCanceled and the entity is dropped as it arrives,
    // so nobody is left holding an effect that no one will hide.
    template <class T>
    engine::Task<T*> CreateEntity(std::string assetPath, std::string groupName,
                                  GameFramework::UserData entityData,
                                  engine::CancellationToken token = {}) {
        const int id = REDivu::GFExtend::EntityExtension::ShowEntity<T>(
            entity_, std::move(assetPath), std::move(groupName), std::move(entityData));
        engine::TaskCompletionSource<GameFramework::EntityLogic*> source;
        _showCallbacks[id] = [source](std::exception_ptr error,
                                      GameFramework::EntityLogic* logic) mutable {
            if (error)
                source.TrySetException(error);
            else
                source.TrySetResult(logic);
        };
        auto dropOnCancel = token.Register([this, id] { DropPendingShow(id); });
        GameFramework::EntityLogic* logic = co_await source.GetTask(token);
        co_return dynamic_cast<T*>(logic);
    }

    // Completes, at the latest one frame after the entity with that id is shown, with its logic
    // as T (null when it is not a T). An entity that fails to show, or is hidden before the
    // wait sees it, completes the wait with null: the wait never hangs on an entity that will
    // not come. Meant for ids whose show has been asked.
    template <class T>
    engine::Task<T*> WaitEntityCreate(int id, engine::CancellationToken token = {}) {
        const std::weak_ptr<bool> alive = alive_;
        while (true) {
            if (auto found = _entities.find(id); found != _entities.end())
                co_return dynamic_cast<T*>(found->second.Get());
            if (!IsPending(id)) co_return nullptr;
            co_await engine::NextFrame(token);
            if (alive.expired()) throw engine::TaskCanceled();
        }
    }

    // Hides every shown entity and forgets them; a hide that fails does not stop the others.
    void ClearEntities();

    // The shown entity with that id, or null.
    GameFramework::EntityLogic* FindEntity(int id) const;
    std::size_t EntityCount() const { return _entities.size(); }

  private:
    using ShowCallback = std::function<void(std::exception_ptr, GameFramework::EntityLogic*)>;

    void OnShowEntitySuccess(int id, GameFramework::EntityLogic* logic);
    void OnShowEntityFailure(int id, const std::string& message);
    void OnHideEntityComplete(int id);
    void DropPendingShow(int id);
    // The framework still loads or shows the id, or its shown record is on the way.
    bool IsPending(int id) const;

    GameFramework::EntityManager& entity_;
    GameFramework::EventBus& event_;
    bool inited_ = false;
    std::map<int, engine::WeakRef<GameFramework::EntityLogic>> _entities;
    std::map<int, ShowCallback> _showCallbacks;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::scripts::FrameworkComponents
