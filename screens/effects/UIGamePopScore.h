#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game_rules/ports/PraiseType.h"
#include "screens/effects/SpriteLabel.h"

#include <functional>
#include <map>

namespace Velmora::scripts::UI {

// The "+N" that pops where a clear scored, with the praise icon of the clear; a pooled view
// (pool "UIGamePopScore") that goes back to its pool 3 seconds after its show.
class UIGamePopScore final : public engine::Component {
  public:
    static constexpr const char* PoolName = "UIGamePopScore";
    static constexpr const char* OpenState = "Open";
    static constexpr int StrongScoreFrom = 11;
    static constexpr double ReleaseAfterSeconds = 3.0;
    using PraiseTypeSpriteDictionary = std::map<GameLogic::PraiseType, engine::Sprite>;
    // How the view goes back to its pool; without one it only hides.
    using ReleaseAction = std::function<void(UIGamePopScore&)>;

    void Show(engine::Vector3 showPos, int scoreAdd, GameLogic::PraiseType praiseType);
    void UpdatePraiseType(GameLogic::PraiseType type);
    // Called by the pop animation.
    void PlayPraiseSound();
    void Hide();
    // The pool's reset hook.
    void OnRelease();

    void SetReleaseAction(ReleaseAction release) { release_ = std::move(release); }
    GameLogic::PraiseType PraiseType() const { return _praiseType; }

    // Template parts, set by the builder.
    engine::Animator* _animator = nullptr;
    engine::GameObject* objPraise = nullptr;
    engine::Animator* _animatorPraise = nullptr;
    PraiseTypeSpriteDictionary _praiseTypeSpriteDictionary;
    SpriteLabel* txtScore = nullptr;
    SpriteLabel* txtScoreStrong = nullptr;
    engine::Image* imgPraiseType = nullptr;

  private:
    engine::Task<void> ReleaseLater(engine::CancellationToken token);

    GameLogic::PraiseType _praiseType = GameLogic::PraiseType::None;
    ReleaseAction release_;
    engine::CancellationSource showLifetime_;
    engine::Task<void> timedRelease_;
};

}  // namespace Velmora::scripts::UI
