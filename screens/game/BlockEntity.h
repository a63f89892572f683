#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "framework/entity/EntityLogic.h"

#include <concepts>
#include <memory>

namespace Velmora::scripts::UI {

// What an in-game entity effect is shown with: where, and under what.
struct EntityData {
    virtual ~EntityData() = default;
    // World position; zero keeps the entity where it is.
    engine::Vector3 ShowPosition = engine::Vector3::Zero();
    // The object the entity is moved under (keeping its world position); none keeps its parent.
    engine::WeakRef<engine::GameObject> AttachToTransform;
};

// Base of the entity effects (combo text, clear effects): the framework's entity logic with a
// data record of type T, handed over as a std::shared_ptr<T> in the user data.
template <std::derived_from<EntityData> T>
class BlockEntity : public GameFramework::EntityLogic {
  public:
    const std::shared_ptr<T>& Data() const { return data_; }

  protected:
    void OnInit(const GameFramework::UserData& userData) override {
        GameFramework::EntityLogic::OnInit(userData);
        UpdateEntityData(userData);
    }

    void OnShow(const GameFramework::UserData& userData) override {
        GameFramework::EntityLogic::OnShow(userData);
        UpdateEntityData(userData);
        if (!data_) return;
        if (engine::GameObject* parent = data_->AttachToTransform.Get())
            GetGameObject().SetParent(parent, true);
        // The engine's equality: a squared length below 1e-10 counts as zero.
        const engine::Vector3 p = data_->ShowPosition;
        if (p.x * p.x + p.y * p.y + p.z * p.z >= 1e-10F) Transform().SetPosition(p);
    }

    void OnRecycle() override {
        GameFramework::EntityLogic::OnRecycle();
        data_.reset();
    }

    // Takes the user data as the record when it is one; anything else leaves the record.
    void UpdateEntityData(const GameFramework::UserData& userData) {
        if (const auto* data = std::any_cast<std::shared_ptr<T>>(&userData); data && *data)
            data_ = *data;
    }

  private:
    std::shared_ptr<T> data_;
};

}  // namespace Velmora::scripts::UI
