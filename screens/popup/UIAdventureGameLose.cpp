/*
 * Runs the popup for a lost Adventure level, with one class for its score and collection forms.
 * RegisterForms installs a factory for each asset, which builds the view, adds the component and
 * binds the buttons. Opening resets the state and prepares the goal; the task started in
 * OnOpenPost then counts the score up and reveals the buttons. All tasks take their token from
 * openLifetime_, which is renewed on opening and cancelled on closing.
 */
#include "screens/popup/UIAdventureGameLose.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/UIManager.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/adventure/UIGameScoreTarget.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/common/AdCalls.h"
#include "screens/effects/EffectSound.h"

namespace Velmora::scripts::UI {

namespace {

constexpr const char* kShowButton = "ShowButton";

void RegisterLose(GameFramework::UIManager& ui, const char* asset, AdventureResultKind kind) {
    // kind is captured by value, because the factory can run after this function has returned.
    ui.RegisterUIFormFactory(asset,
                             [kind](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 AdventureResultView view = BuildAdventureResultView(root, kind);
                                 auto& popup = root.AddComponent<UIAdventureGameLose>();
                                 popup.BindView(view);
                                 return popup;
                             });
}

// Missing data counts as a score loss, so callers may pass a null pointer.
bool IsCollection(const std::shared_ptr<UIAdventureGameLoseData>& data) {
    return data && data->WinCondition == Constant::GameConstant::WinCondition::Collection;
}

}  // namespace

void UIAdventureGameLose::RegisterForms(GameFramework::UIManager& ui) {
    RegisterLose(ui, ScoreAssetName, AdventureResultKind::ScoreLose);
    RegisterLose(ui, CollectionAssetName, AdventureResultKind::CollectionLose);
}

void UIAdventureGameLose::BindView(AdventureResultView view) {
    view_ = view;
    if (view_.btnRetry) BindButton(*view_.btnRetry, [this] { OnRetryClicked(); });
    if (view_.btnHome) BindButton(*view_.btnHome, [this] { OnBackClicked(); });
}

bool UIAdventureGameLose::ButtonsShown() const {
    return view_.popupAnimator && view_.popupAnimator->Player().GetBool(kShowButton);
}

void UIAdventureGameLose::OnOpen(const GameFramework::UserData& userData) {
    Base::OnOpen(userData);
    // OnClose cancels the source, so each opening needs a new one for its tasks to run.
    openLifetime_ = engine::CancellationSource();
    if (view_.popupAnimator) view_.popupAnimator->Player().SetBool(kShowButton, false);
    const std::shared_ptr<UIAdventureGameLoseData>& data = FormData();
    if (IsCollection(data) && view_.treasureCollect) {
        view_.treasureCollect->Init(data->TargetCollections, data->GotCollections, false);
        view_.treasureCollect->SetAllItemTranParent(0);
        effect_ = RunCollectionEffect(openLifetime_.Token());
    } else if (view_.scoreTarget) {
        // The count starts from 0 here and moves later in AddScore. With a target of 500 and 320
        // reached, the popup opens at 0 and then counts to 320.
        view_.scoreTarget->InitScore(data ? data->TargetScore : 0, 0);
        view_.scoreTarget->ShowScore();
    }
    if (GameLogic::ISoundManager* sound = EffectSound::Get())
        sound->PlaySound(GameLogic::SoundType::GameFail, -1);
}

void UIAdventureGameLose::OnOpenPost() {
    // The opening's progress: the count-up, then the buttons.
    progress_ = PlayProgressAddAnimation(openLifetime_.Token());
}

engine::Task<void> UIAdventureGameLose::RunCollectionEffect(engine::CancellationToken token) {
    co_await engine::DelaySeconds(CollectionEffectDelay, token);
    ShowCollectionEffect();
}

void UIAdventureGameLose::ShowCollectionEffect() {
    // The reveal is kept as a task of its own and is not awaited, so nothing in this popup waits
    // for it to end.
    if (view_.treasureCollect)
        reveal_ = view_.treasureCollect->ShowGameEndEffect(openLifetime_.Token());
}

engine::Task<void> UIAdventureGameLose::PlayProgressAddAnimation(engine::CancellationToken token) {
    // A copy, not a reference: it keeps the data alive in the coroutine while the count-up is
    // awaited.
    const std::shared_ptr<UIAdventureGameLoseData> data = FormData();
    // A collection loss skips the count and goes straight to its buttons, while
    // RunCollectionEffect is still in its delay or reveal.
    if (!IsCollection(data) && view_.scoreTarget)
        co_await view_.scoreTarget->AddScore(0, data ? data->GotScore : 0, token);
    // Ends the task if the popup was closed during the count, so the buttons are not switched on
    // afterwards.
    token.ThrowIfCancellationRequested();
    ShowButton();
}

void UIAdventureGameLose::ShowButton() {
    if (view_.popupAnimator) view_.popupAnimator->Player().SetBool(kShowButton, true);
}

void UIAdventureGameLose::OnRetryClicked() {
    // Copied before Close, because RetryAction is still read from the data after it.
    const std::shared_ptr<UIAdventureGameLoseData> data = FormData();
    Close(false);
    if (data && data->RetryAction) data->RetryAction();
}

void UIAdventureGameLose::OnBackClicked() {
    Close(true);
    if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager) forms->GotoHome();
}

void UIAdventureGameLose::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    Base::OnClose(isShutdown, userData);
    // Signals the count-up, the delay and the reveal to stop if the popup closes before they are
    // done.
    openLifetime_.Cancel();
}

void UIAdventureGameLose::OnRecycle() {
    Base::OnRecycle();
    if (view_.treasureCollect) view_.treasureCollect->Reset();
    if (view_.scoreTarget) view_.scoreTarget->Reset();
    if (view_.popupAnimator) view_.popupAnimator->Player().SetBool(kShowButton, false);
}

}  // namespace Velmora::scripts::UI
