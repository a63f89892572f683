#pragma once

#include "engine/tween/TweenHandle.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/popup/ClassicResultView.h"
#include "screens/popup/UIGameOverClassicFormData.h"
#include "screens/popup/UIPop.h"

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// What both Classic result popups share: the score roll-up with its sound, the button row
// that appears when the roll ends, "play" (the next game) and "home". Taps act once: a popup
// on its way out ignores them.
class UIGameOverClassicBase : public UIPop<UIGameOverClassicFormData> {
    using Base = UIPop<UIGameOverClassicFormData>;

  public:
    // Set by the view factory before the first open.
    void BindView(ClassicResultView view);
    // The sound service; none uses the game's (GameEntry::SoundManager) at each call.
    void SetSound(GameLogic::ISoundManager* sound) { sound_ = sound; }

    int ShownScore() const { return shownScore_; }
    bool IsRolling() const { return roll_.IsActive(); }
    // The button row's state on the popup's animator.
    bool ButtonsShown() const;

    void ShowButton();
    void OnPlayBtnClicked();
    void OnHomeBtnClicked();

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;

    // Rolls the shown score from where it is to target in `seconds`; the buttons come when it
    // ends.
    void RollTo(int target, double seconds);
    void SetShownScore(int score);
    // How the popup closes on "play": with its fade, or at once.
    virtual bool CloseAtOnceOnPlay() const { return false; }
    // Each roll step also goes to the best label (the record popup's two numbers rise together).
    virtual void OnRollStep(int /*value*/) {}

    void PlaySound(Constant::SoundType type, float duration) const;

    ClassicResultView view_;

  private:
    GameLogic::ISoundManager* sound_ = nullptr;
    int shownScore_ = 0;
    engine::tween::ValueTweenHandle<int> roll_;
};

// The result of a game that set no record: the score rolls up from 0 under the best score.
class UIGameOverClassic final : public UIGameOverClassicBase {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIGameOverClassic.prefab";
    static void RegisterForm(GameFramework::UIManager& ui);

    // max(score / 1200, 0.8) seconds.
    static double RollSeconds(int score);

    void ShowScore();
    void ShowHeaderAnimation();

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
};

// The result of a game that set a new best score: score and best rise together, with the
// header's record swing and fireworks.
class UIGameOverClassicNewRecord final : public UIGameOverClassicBase {
  public:
    static constexpr const char* AssetName =
        "Assets/Velmora/UI/UIForms/UIGameOverClassicNewRecord.prefab";
    static void RegisterForm(GameFramework::UIManager& ui);

    // max(score / 1000, 1) seconds.
    static double RollSeconds(int score);

    int ShownBestScore() const { return shownBestScore_; }
    bool FireworksShown() const;

    void ShowScoreAnimation();
    void ShowScore(int score);
    void ShowHeaderAnimation();
    void ShowFireworks();
    void UpdateScore();

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;
    void OnRecycle() override;
    // The opening's score roll starts once the popup has grown in.
    void OnOpenPost() override { ShowScoreAnimation(); }
    bool CloseAtOnceOnPlay() const override { return true; }
    void OnRollStep(int value) override { SetShownBestScore(value); }

  private:
    void SetShownBestScore(int score);
    void HideFireworks();

    int shownBestScore_ = 0;
};

}  // namespace Velmora::scripts::UI
