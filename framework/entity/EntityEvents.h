#pragma once

#include "framework/base/UserData.h"
#include "framework/events/EventArgs.h"

#include <string>

namespace GameFramework {

class EntityLogic;

class ShowEntitySuccessEventArgs final : public EventArgsOf<ShowEntitySuccessEventArgs> {
  public:
    EntityLogic* Entity = nullptr;  // borrowed; valid while the entity is shown
    UserData UserDataValue;
    void Clear() override {
        Entity = nullptr;
        UserDataValue.reset();
    }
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
