#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "screens/effects/BlockEntity.h"
#include "screens/effects/SpriteLabel.h"

namespace Velmora::scripts::UI {

struct UIComboTextData : EntityData {
    int ComboCount = 0;
};

// The parts of the combo text's template that show the number.
class UIComboText_Properties final : public engine::Component {
  public:
    SpriteLabel* comboNumText = nullptr;
    engine::GameObject* comboNumObj = nullptr;
};

// "Combo" with its count, shown as an entity of the group "GameComboText" where a clear
// happened; hidden by the framework 2 seconds after its show.
class UIComboText final : public BlockEntity<UIComboTextData> {
  public:
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* AssetName =
        "Assets/Quorrin2023/Prefabs_Drosk_redisign/UIComboEffect.prefab";
    static constexpr double HideAfterSeconds = 2.0;

    // A count under 2 shows the word alone.
    void SetCount(int count);
    // Plays the show and completes once it has been on screen for its show duration (550 ms);
    // the text itself stays until its timed hide. The token ends the wait, not the text.
    engine::Task<void> Show(engine::GameObject* parent, engine::CancellationToken token = {});
    void Hide();

    double ShowDurationMs() const { return _showDuration; }
    engine::Animator* MainAnimator() const { return MainAnimator_; }

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnShow(const GameFramework::UserData& userData) override;
    void OnHide(bool isShutdown, const GameFramework::UserData& userData) override;

  private:
    engine::Task<void> HideLater(engine::CancellationToken token);

    engine::Animator* MainAnimator_ = nullptr;
    double _showDuration = 550;
    UIComboText_Properties* _properties = nullptr;
    engine::CancellationSource showLifetime_;
    engine::Task<void> timedHide_;
};

}  // namespace Velmora::scripts::UI
