/*
 * Base show and hide hooks: they keep the available flag, which EntityManager::Update checks, in
 * step with the object's active state.
 */
#include "framework/entity/EntityLogic.h"

#include "engine/scene/GameObject.h"

namespace GameFramework {

void EntityLogic::OnShow(const UserData& /*userData*/) {
    available_ = true;
    GetGameObject().SetActive(true);
}

void EntityLogic::OnHide(bool /*isShutdown*/, const UserData& /*userData*/) {
    available_ = false;
    GetGameObject().SetActive(false);
}

}  // namespace GameFramework
