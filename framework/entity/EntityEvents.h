/*
 * Carries the outcome of showing or hiding an entity to the bus's handlers. EntityManager acquires
 * a record, fills it and queues it; handlers read it on a later bus update, and Clear then empties
 * it for reuse. The success record refers to the entity itself, while the other two carry copied
 * names.
 */
#pragma once

#include "engine/scene/WeakRef.h"
#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace GameFramework {

class EntityLogic;

// The record waits in the bus's queue, so the entity may be gone by the time it is heard:
// Entity() then reads null.
class ShowEntitySuccessEventArgs final : public EventArgsOf<ShowEntitySuccessEventArgs> {
  public:
    int EntityId = 0;
    UserData UserDataValue;
    EntityLogic* Entity() const { return entity_.Get(); }
    void SetEntity(EntityLogic& entity) { entity_ = engine::WeakRef<EntityLogic>(entity); }
    // Records are reused, so a field left out here would carry over into the next show.
    void Clear() override {
        EntityId = 0;
        entity_.Reset();
        UserDataValue.reset();
    }

  private:
    engine::WeakRef<EntityLogic> entity_;
};

class ShowEntityFailureEventArgs final : public EventArgsOf<ShowEntityFailureEventArgs> {
  public:
    int EntityId = 0;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    UserData UserDataValue;
    void Clear() override {
        EntityId = 0;
        EntityAssetName.clear();
        EntityGroupName.clear();
        ErrorMessage.clear();
        UserDataValue.reset();
    }
};

class HideEntityCompleteEventArgs final : public EventArgsOf<HideEntityCompleteEventArgs> {
  public:
    int EntityId = 0;
    // Copied, since the instance may already serve another id when this is heard.
    std::string EntityAssetName;
    std::string EntityGroupName;
    UserData UserDataValue;
    void Clear() override {
        EntityId = 0;
        EntityAssetName.clear();
        EntityGroupName.clear();
        UserDataValue.reset();
    }
};

}  // namespace GameFramework
