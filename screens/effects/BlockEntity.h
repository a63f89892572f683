#pragma once

#include "app_shell/entry/GameEntry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "framework/entity/EntityLogic.h"
#include "framework/entity/EntityManager.h"

#include <any>
#include <optional>

namespace Velmora::scripts::UI {

// Where an entity effect appears: at a world position (the zero vector leaves it where it is)
// and under a parent (none leaves it in its entity group).
struct EntityData {
    engine::Vector3 ShowPosition{};
    engine::WeakRef<engine::GameObject> AttachToTransform{};
};

// Hides an entity through the framework when it is still shown; a hide that is refused (the
// entity was hidden meanwhile) is ignored.
void HideShownEntity(GameFramework::EntityLogic& entity);

// Base of the game's entity effects with open data T (derived from EntityData): takes the
// data on show and places the entity by it.
template <class T>
class BlockEntity : public GameFramework::EntityLogic {
  public:
    const std::optional<T>& Data() const { return data_; }

  protected:
    void OnInit(const GameFramework::UserData& userData) override {
        EntityLogic::OnInit(userData);
        UpdateEntityData(userData);
    }
    void OnShow(const GameFramework::UserData& userData) override {
        EntityLogic::OnShow(userData);
        UpdateEntityData(userData);
        if (!data_) return;
        if (engine::GameObject* parent = data_->AttachToTransform.Get())
            GetGameObject().SetParent(parent, true);
        if (!(data_->ShowPosition == engine::Vector3::Zero()))
            Transform().SetPosition(data_->ShowPosition);
    }
    void OnRecycle() override {
        EntityLogic::OnRecycle();
        data_.reset();
    }
    // A scene that destroys a shown entity (its screen went) must not leave the framework
    // holding it as shown.
    void OnDestroy() override {
        if (Available()) HideShownEntity(*this);
    }
    void UpdateEntityData(const GameFramework::UserData& userData) {
        if (const T* data = std::any_cast<T>(&userData)) data_ = *data;
    }

    std::optional<T> data_;
};

}  // namespace Velmora::scripts::UI
