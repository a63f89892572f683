#pragma once

#include "framework/base/UserData.h"
#include "framework/entity/EntityManager.h"

#include <string>

namespace REDivu::GFExtend {

// The framework shows entities under ids its callers choose; the game draws every one of them
// from this one process-wide counter so that two effects can never ask for the same id.
class EntityExtension {
  public:
    // The next id to hand out. Only grows during a run: ids are never reused.
    static inline int EntityUniqueId = 1;

    static int GetNextEntityId() { return EntityUniqueId++; }

    // Asks for an entity with logic T under a fresh id and returns the id. The show itself is
    // answered later, on the bus.
    template <class T>
    static int ShowEntity(GameFramework::EntityManager& entityComponent, std::string asset,
                          std::string entityGroupName, GameFramework::UserData userData = {}) {
        const int id = GetNextEntityId();
        entityComponent.ShowEntity<T>(id, std::move(asset), std::move(entityGroupName),
                                      std::move(userData));
        return id;
    }
};

}  // namespace REDivu::GFExtend
