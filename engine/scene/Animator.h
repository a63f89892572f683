#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays an animator controller on a scene object, in the frame loop's animator phase (after
// the game's updates and the tweens), on scaled time unless SetUnscaled. Its clock stands
// still while the component is disabled or its object inactive in the hierarchy, and it stops
// for good when the object is destroyed: no handler runs after that.
class Animator final : public Component {
  public:
    // Throws what AnimatorController::Validate throws, from AddComponent (before the
    // component joins its object).
    explicit Animator(anim::AnimatorController controller);

    // Parameters, states and event handlers.
    anim::Animator& Player() const { return *player_; }
    void SetUnscaled(bool unscaled) { player_->SetUnscaled(unscaled); }

  protected:
    void Awake() override;
    void OnEnable() override { player_->SetEnabled(true); }
    void OnDisable() override { player_->SetEnabled(false); }

  private:
    anim::AnimatorController controller_;
    std::unique_ptr<anim::Animator> player_;
};

}  // namespace engine
