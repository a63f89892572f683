/*
 * Hides an entity through the framework and turns a refusal into a warning.
 */
#include "screens/effects/BlockEntity.h"

#include "engine/core/Log.h"

#include <exception>

namespace Velmora::scripts::UI {

void HideShownEntity(GameFramework::EntityLogic& entity) {
    GameFramework::EntityManager* manager = GameEntry::Entity;
    const int id = entity.Id();
    // Comparing addresses keeps an id now held by another entity from being hidden.
    if (manager == nullptr || id == 0 || manager->GetEntity(id) != &entity) return;
    try {
        manager->HideEntity(id);
    } catch (const std::exception& e) {
        engine::Log::Warning("Entity {0} could not be hidden: {1}", id, e.what());
    }
}

}  // namespace Velmora::scripts::UI
