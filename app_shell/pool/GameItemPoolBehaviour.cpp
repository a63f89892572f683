/*
 * Links a view back to its pool through a weak pointer, so releasing a view whose pool is gone
 * does nothing.
 */
#include "app_shell/pool/GameItemPoolBehaviour.h"

#include "app_shell/pool/GameItemPool.h"

namespace Velmora::scripts::FrameworkComponents {

GameItemPool* GameItemPoolBehaviour::ObjectPool() const {
    auto pool = pool_.lock();
    return pool ? *pool : nullptr;
}

void GameItemPoolBehaviour::Release() {
    if (GameItemPool* pool = ObjectPool()) pool->Release(GetGameObject());
}

}  // namespace Velmora::scripts::FrameworkComponents
