#pragma once

#include "engine/scene/Component.h"
#include "framework/base/UserData.h"

#include <string>

namespace GameFramework {

class EntityManager;

// The behaviour of one entity, a component on the entity's root object. The base hooks show
// the object on show and hide it on hide; an override must still run them.
class EntityLogic : public engine::Component {
  public:
    int Id() const { return id_; }
    const std::string& EntityAssetName() const { return assetName_; }
    const std::string& EntityGroupName() const { return groupName_; }
    // Shown and not yet hidden.
    bool Available() const { return available_; }

  protected:
    virtual void OnInit(const UserData& /*userData*/) {}
    virtual void OnShow(const UserData& /*userData*/);
    virtual void OnHide(bool isShutdown, const UserData& userData);
    virtual void OnRecycle() {}
    virtual void OnUpdate(double /*elapseSeconds*/, double /*realElapseSeconds*/) {}

  private:
    friend class EntityManager;

    int id_ = 0;
    std::string assetName_;
    std::string groupName_;
    bool available_ = false;
};

}  // namespace GameFramework
