#pragma once

#include "engine/scene/Component.h"
#include "framework/events/EventBus.h"

namespace engine {
class GameObject;
}

namespace Velmora::scripts::UI {

// The red dot on the adventure card: shown while Adventure is unlocked and the player has not
// looked at the map since. A badge started while the mode was still locked listens for the
// unlock so the dot appears at that moment.
class UIAdventureRedPoint final : public engine::Component {
  public:
    void Bind(engine::GameObject& redPoint) { redPoint_ = &redPoint; }

    // The dot exactly when both flags are set.
    static bool ShouldShow(bool adventureUnlocked, bool redPointActive) {
        return adventureUnlocked && redPointActive;
    }
    void UpdateRedPointState();
    bool Listening() const { return listenerRegistered_; }

  protected:
    void OnEnable() override { UpdateRedPointState(); }
    void Start() override;
    void OnDestroy() override;

  private:
    engine::GameObject* redPoint_ = nullptr;
    bool listenerRegistered_ = false;
    GameFramework::SubscriptionToken token_;
};

}  // namespace Velmora::scripts::UI
