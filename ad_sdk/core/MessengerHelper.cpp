/*
 * Gives the scene a named object whose disabling cleans up the message bus.
 */
#include "ad_sdk/core/MessengerHelper.h"

#include "ad_sdk/core/Messenger.h"
#include "engine/scene/GameObject.h"

namespace ZQ {

MessengerHelper& MessengerHelper::Ensure(engine::Scene& scene) {
    if (engine::GameObject* object = scene.Find(kObjectName)) {
        if (auto* helper = object->GetComponent<MessengerHelper>()) return *helper;
        // An object of that name without the component gets it, rather than a second object being
        // made.
        return object->AddComponent<MessengerHelper>();
    }
    return scene.CreateObject(std::string(kObjectName)).AddComponent<MessengerHelper>();
}

void MessengerHelper::OnDisable() {
    Messenger::Cleanup();
}

}  // namespace ZQ
