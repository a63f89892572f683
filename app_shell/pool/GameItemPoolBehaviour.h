#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace Velmora::scripts::FrameworkComponents {

class GameItemPool;

// The pool's mark on every view it made: which pool it belongs to, where a free view waits, and
// whether it is handed out. Put on the view's root by the pool.
class GameItemPoolBehaviour final : public engine::Component {
  public:
    bool IsUsed() const { return isUsed_; }
    // The object a free view waits under; null once that object is gone.
    engine::GameObject* PoolContainer() const { return poolContainer_.Get(); }
    // The owning pool, or null once it is gone.
    GameItemPool* ObjectPool() const;

    // Gives the view back to its pool; nothing when it is not in use or its pool is gone.
    void Release();

  protected:
    bool TakesUpdates() const override { return false; }

  private:
    friend class GameItemPool;

    std::weak_ptr<GameItemPool*> pool_;
    engine::WeakRef<engine::GameObject> poolContainer_;
    bool isUsed_ = false;
};

}  // namespace Velmora::scripts::FrameworkComponents
