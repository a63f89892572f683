/*
 * Shows the result of a finished Classic game in two popups that share one base class.
 * Registration installs a factory that builds the view, adds the popup component and binds the
 * buttons. The shown score starts at 0 and is driven up by one tween, and the end of that tween
 * reveals the button row through a flag on the animator. The popup without a record starts its
 * roll inside OnOpen, the record popup in OnOpenPost, after its header and fireworks. Both kill
 * the tween on open and on close, so a roll never carries over into another opening.
 */
#include "screens/popup/UIGameOverClassic.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/common/AdCalls.h"
#include "screens/popup/UIPopRate.h"

#include <algorithm>
#include <string>

namespace Velmora::scripts::UI {

namespace {

constexpr const char* kShowButton = "ShowButton";
constexpr const char* kNewBest = "newbest";
constexpr const char* kShow = "Show";
constexpr const char* kHomeAdScene = "goHome";

void SetShowButton(const ClassicResultView& view, bool shown) {
    if (view.popupAnimator) view.popupAnimator->Player().SetBool(kShowButton, shown);
}

// The bool is set before the trigger, so the animator already holds the right variant when the
// trigger starts the header.
void PlayHeader(const ClassicResultView& view, bool newBest) {
    if (!view.spineAnimator) return;
    view.spineAnimator->Player().SetBool(kNewBest, newBest);
    view.spineAnimator->Player().SetTrigger(kShow);
}

template <class Popup>
void RegisterPopup(GameFramework::UIManager& ui, const char* asset, bool newRecord) {
    // The lambda outlives this call, so it takes newRecord by value. It binds the view before
    // returning the popup, because OnOpen and the button handlers work through view_.
    ui.RegisterUIFormFactory(asset,
                             [newRecord](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 ClassicResultView view = BuildClassicResultView(root, newRecord);
                                 auto& popup = root.AddComponent<Popup>();
                                 popup.BindView(view);
                                 return popup;
                             });
}

}  // namespace

// --- shared

void UIGameOverClassicBase::BindView(ClassicResultView view) {
    view_ = view;
    if (view_.btnPlay) BindButton(*view_.btnPlay, [this] { OnPlayBtnClicked(); });
    if (view_.btnHome) BindButton(*view_.btnHome, [this] { OnHomeBtnClicked(); });
}

// A sound service set on the popup wins. Otherwise the global one is looked up at each call, so a
// manager that appears or goes away later is respected. With neither, nothing is played.
void UIGameOverClassicBase::PlaySound(Constant::SoundType type, float duration) const {
    GameLogic::ISoundManager* sound = sound_;
    if (!sound) sound = GameEntry::SoundManager;
    if (sound) sound->PlaySound(type, duration);
}

// Reads the flag back from the animator instead of keeping a copy, so the two cannot disagree.
// Without an animator the answer is false, even after ShowButton.
bool UIGameOverClassicBase::ButtonsShown() const {
    return view_.popupAnimator && view_.popupAnimator->Player().GetBool(kShowButton);
}

// The derived popups call this first. It clears what an earlier opening left behind, a running
// roll and the button flag, and must therefore come before they start a roll of their own.
void UIGameOverClassicBase::OnOpen(const GameFramework::UserData& userData) {
    Base::OnOpen(userData);
    roll_.Kill();
    SetShowButton(view_, false);
}

void UIGameOverClassicBase::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    Base::OnClose(isShutdown, userData);
    // The tween's callbacks capture this. Left running, a roll cut short by closing would go on
    // writing the label and then reveal the buttons on a closed popup.
    roll_.Kill();
}

void UIGameOverClassicBase::SetShownScore(int score) {
    shownScore_ = score;
    if (view_.txtScore) view_.txtScore->SetText(std::to_string(score));
}

void UIGameOverClassicBase::RollTo(int target, double seconds) {
    // Two live rolls would both write the same score, so the old one goes first. The new roll
    // begins at shownScore_, the number now on screen; a caller that wants to start from 0 must
    // call SetShownScore(0) before.
    roll_.Kill();
    roll_ = engine::tween::TweenManager::Current().FromTo<int>(
        [this](int value) {
            SetShownScore(value);
            OnRollStep(value);
        },
        shownScore_, target, seconds);
    roll_.OnComplete([this] { ShowButton(); });
    // Timed so the clip ends with the roll.
    PlaySound(Constant::SoundType::RollScore, static_cast<float>(seconds));
}

void UIGameOverClassicBase::ShowButton() {
    SetShowButton(view_, true);
}

void UIGameOverClassicBase::OnPlayBtnClicked() {
    // When the rating popup opens over this one, this one stays and does nothing more; the
    // next tap (the rules now say no) starts the game.
    if (UIPopRate::CheckAndOpen()) return;
    // Taken first: the next game may reopen this popup's kind before the call returns.
    const std::shared_ptr<UIGameOverClassicFormData> data = FormData();
    // The local shared_ptr keeps the form data, and with it NextAction, alive through the close.
    Close(CloseAtOnceOnPlay());
    if (data && data->NextAction) data->NextAction();
}

void UIGameOverClassicBase::OnHomeBtnClicked() {
    Close(true);
    // The callback captures nothing from the popup, which is already closing, and looks up the
    // screen manager only when it runs.
    AfterInterstitial(kHomeAdScene, [] {
        if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager)
            forms->GotoHome();
    });
}

// --- no record

void UIGameOverClassic::RegisterForm(GameFramework::UIManager& ui) {
    RegisterPopup<UIGameOverClassic>(ui, AssetName, false);
}

// Short scores are held at the floor: 600 gives 0.5 and becomes 0.8 seconds. From 960 points on
// the score sets the time, so 2400 takes 2 seconds.
double UIGameOverClassic::RollSeconds(int score) {
    return std::max(static_cast<double>(score) / 1200.0, 0.8);
}

void UIGameOverClassic::OnOpen(const GameFramework::UserData& userData) {
    UIGameOverClassicBase::OnOpen(userData);
    const std::shared_ptr<UIGameOverClassicFormData>& data = FormData();
    if (view_.txtBestScore) view_.txtBestScore->SetText(std::to_string(data ? data->BestScore : 0));
    // Must come before ShowScore, since the roll starts from the shown number and would otherwise
    // begin at the last opening's score.
    SetShownScore(0);
    ShowScore();
    PlaySound(Constant::SoundType::GameFail, -1.0F);
    // Zero on x and y leaves the button row without visible area. Nothing in this class scales it
    // back; ShowButton only sets the animator's flag.
    if (view_.objBtn) view_.objBtn->Transform().SetLocalScale({0.0F, 0.0F, 1.0F});
    ShowHeaderAnimation();
}

void UIGameOverClassic::ShowScore() {
    const std::shared_ptr<UIGameOverClassicFormData>& data = FormData();
    const int score = data ? data->Score : 0;
    RollTo(score, RollSeconds(score));
}

void UIGameOverClassic::ShowHeaderAnimation() {
    PlayHeader(view_, false);
}

// --- new record

void UIGameOverClassicNewRecord::RegisterForm(GameFramework::UIManager& ui) {
    RegisterPopup<UIGameOverClassicNewRecord>(ui, AssetName, true);
}

// The floor holds up to 1000 points; 2500 points roll for 2.5 seconds.
double UIGameOverClassicNewRecord::RollSeconds(int score) {
    return std::max(static_cast<double>(score) / 1000.0, 1.0);
}

void UIGameOverClassicNewRecord::OnOpen(const GameFramework::UserData& userData) {
    UIGameOverClassicBase::OnOpen(userData);
    SetShownScore(0);
    PlaySound(Constant::SoundType::GameWin, -1.0F);
    // The opening: the header swings in with the fireworks; the roll follows (OnOpenPost).
    ShowHeaderAnimation();
    ShowFireworks();
}

void UIGameOverClassicNewRecord::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    UIGameOverClassicBase::OnClose(isShutdown, userData);
    HideFireworks();
}

void UIGameOverClassicNewRecord::OnRecycle() {
    UIGameOverClassicBase::OnRecycle();
    // Hides the fireworks again on the way back to the pool, so the next opening starts with them
    // off.
    HideFireworks();
}

void UIGameOverClassicNewRecord::ShowScoreAnimation() {
    const std::shared_ptr<UIGameOverClassicFormData>& data = FormData();
    ShowScore(data ? data->Score : 0);
}

void UIGameOverClassicNewRecord::ShowScore(int score) {
    RollTo(score, RollSeconds(score));
}

void UIGameOverClassicNewRecord::SetShownBestScore(int score) {
    shownBestScore_ = score;
    if (view_.txtBestScore) view_.txtBestScore->SetText(std::to_string(score));
}

// Writes both numbers at once, without a roll. The best score comes from the form data here, while
// during a roll OnRollStep copies the rolling score into it. Without form data the labels stay as
// they are.
void UIGameOverClassicNewRecord::UpdateScore() {
    const std::shared_ptr<UIGameOverClassicFormData>& data = FormData();
    if (!data) return;
    SetShownScore(data->Score);
    SetShownBestScore(data->BestScore);
}

void UIGameOverClassicNewRecord::ShowHeaderAnimation() {
    PlayHeader(view_, true);
}

bool UIGameOverClassicNewRecord::FireworksShown() const {
    return view_.fireworksParticleSystem && view_.fireworksParticleSystem->ActiveSelf();
}

void UIGameOverClassicNewRecord::ShowFireworks() {
    if (!view_.fireworksParticleSystem) return;
    // The object is activated first, so the particles start on an active object.
    view_.fireworksParticleSystem->SetActive(true);
    if (auto* sparks = view_.fireworksParticleSystem->GetComponent<engine::ParticleGraphic>())
        sparks->Play();
}

void UIGameOverClassicNewRecord::HideFireworks() {
    if (view_.fireworksParticleSystem) view_.fireworksParticleSystem->SetActive(false);
}

}  // namespace Velmora::scripts::UI
