#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "game_rules/ports/PraiseType.h"

#include <map>

namespace Velmora::scripts::UI {

class IUIPraiseTextSelector {
  public:
    virtual ~IUIPraiseTextSelector() = default;
    virtual void SelectPraiseText(GameLogic::PraiseType type) = 0;
};

// One word object per praise level; only the chosen one is on.
class UIPraiseTextObjSelector final : public engine::Component, public IUIPraiseTextSelector {
  public:
    using PraiseTypeObjectDictionary = std::map<GameLogic::PraiseType, engine::GameObject*>;

    void SelectPraiseText(GameLogic::PraiseType type) override;

    PraiseTypeObjectDictionary _praiseTypeObjectDictionary;
};

// The big praise word of a clear ("Good" to "Unbelievable"), made for one show and destroyed
// 2 seconds after it.
class UIPopPraiseText final : public engine::Component {
  public:
    static constexpr const char* PrefabAsset =
        "Assets/Quorrin2023/Prefabs_Drosk_redisign/PraiseTextEffect.prefab";
    static constexpr const char* OpenState = "Open";
    static constexpr double DestroyAfterSeconds = 2.0;

    // A new praise text under parent at its local origin.
    static UIPopPraiseText& Create(engine::GameObject& parent);

    void SetPraiseType(GameLogic::PraiseType type);
    GameLogic::PraiseType PraiseType() const { return _praiseType; }
    void SetPosition(engine::Vector3 position);
    void SetLocalPosition(engine::Vector3 position);

    // Plays the show and completes when the show animation reports its end, or when the text
    // is destroyed first (its 2-second life, or its screen going): never later. The token
    // ends the wait early with TaskCanceled.
    engine::Task<void> Show(engine::CancellationToken token = {});
    // Called by the show animation at its end.
    void OnAnimationShowCompleted() { _showCompleted = true; }
    void PlayPraiseSound();

    engine::Animator* _animator = nullptr;

  protected:
    void Awake() override;

  private:
    engine::Task<void> DestroyLater(engine::CancellationToken token);

    IUIPraiseTextSelector* _praiseTextSelector = nullptr;
    bool _showCompleted = false;
    GameLogic::PraiseType _praiseType = GameLogic::PraiseType::None;
    engine::Task<void> timedDestroy_;
};

}  // namespace Velmora::scripts::UI
