#include "engine/scene/Animator.h"

#include "engine/scene/Scene.h"

namespace engine {

Animator::Animator(anim::AnimatorController controller) : controller_(std::move(controller)) {
    controller_.Validate();
}

void Animator::Awake() {
    player_ = std::make_unique<anim::Animator>(GetGameObject().GetScene().Loop(),
                                               std::move(controller_), UpdatePhase::Animators);
    // Until OnEnable says otherwise: an animator added to an inactive object waits.
    player_->SetEnabled(false);
}

}  // namespace engine
