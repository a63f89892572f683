/*
 * Runs the popup for a won Adventure level, with one class for its score and collection forms.
 * Opening fills in the goal, works out whether a next level exists and activates the matching
 * button, while the row around it stays hidden. The row is revealed from OnOpenPost for a score
 * win and at the end of the effect task for a collection win. Either button leads to OnClickNext,
 * which opens the next level or falls back to the map, and from there to home. The effect task
 * runs on a token that closing cancels.
 */
#include "screens/popup/UIAdventureGameWin.h"

#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/effects/EffectSound.h"

#include <string>

namespace Velmora::scripts::UI {

namespace {

constexpr const char* kShowButton = "ShowButton";

void RegisterWin(GameFramework::UIManager& ui, const char* asset, AdventureResultKind kind) {
    ui.RegisterUIFormFactory(asset,
                             [kind](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 // The view is built first, because BindView needs its buttons to
                                 // exist.
                                 AdventureResultView view = BuildAdventureResultView(root, kind);
                                 auto& popup = root.AddComponent<UIAdventureGameWin>();
                                 popup.BindView(view);
                                 return popup;
                             });
}

}  // namespace

void UIAdventureGameWin::RegisterForms(GameFramework::UIManager& ui) {
    RegisterWin(ui, ScoreAssetName, AdventureResultKind::ScoreWin);
    RegisterWin(ui, CollectionAssetName, AdventureResultKind::CollectionWin);
}

void UIAdventureGameWin::BindView(AdventureResultView view) {
    view_ = view;
    // Both buttons share one handler: the path it takes depends on adventureCompleted, not on
    // which of them was pressed.
    if (view_.btnNext) BindButton(*view_.btnNext, [this] { OnClickNext(); });
    if (view_.btnContinue) BindButton(*view_.btnContinue, [this] { OnClickNext(); });
}

bool UIAdventureGameWin::ButtonsShown() const {
    return view_.popupAnimator && view_.popupAnimator->Player().GetBool(kShowButton);
}

void UIAdventureGameWin::OnOpen(const GameFramework::UserData& userData) {
    Base::OnOpen(userData);
    openLifetime_ = engine::CancellationSource();
    // Cleared on each opening; a press left over from an earlier one would make OnClickNext ignore
    // the button.
    nextPressed_ = false;
    if (view_.popupAnimator) view_.popupAnimator->Player().SetBool(kShowButton, false);
    const std::shared_ptr<UIGameAdventureWinFormData>& data = FormData();
    const bool collection =
        data && data->WinCondition == Constant::GameConstant::WinCondition::Collection;
    if (data && collection && view_.treasureCollect) {
        // Every goal shows as done; their icons come in with the reveal.
        view_.treasureCollect->Init(data->Collections, data->Collections, false);
        view_.treasureCollect->SetAllItemTranParent(0);
    } else if (data) {
        // The labels show the target and not the score reached: a target of 1200 gives "1200" and
        // "Target 1200".
        const std::string target = std::to_string(data->TargetScore);
        if (view_.txtScore1) view_.txtScore1->SetText(target);
        if (view_.txtScore2) view_.txtScore2->SetText("Target " + target);
    }
    // Without its adventure's row the popup cannot tell a next level: it goes to the map.
    const FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    const DataTables::DRAdventureSummary* summary =
        adventures && data ? adventures->GetAdventureSummary(data->AdventureStage.adventureId)
                           : nullptr;
    // The null test has to come first. A summary is looked up only when data exists, so data can
    // be read on the right-hand side. With a MaxLevel of 10, level 9 leaves a next level and level
    // 10 completes the adventure.
    adventureCompleted = !summary || data->AdventureStage.levelId >= summary->MaxLevel();

    // Both are switched off first, since a reused popup can still have the button of its last
    // opening active. The flag then picks one.
    if (view_.objBtnNext) view_.objBtnNext->SetActive(false);
    if (view_.objBtnContinue) view_.objBtnContinue->SetActive(false);
    if (GameLogic::ISoundManager* sound = EffectSound::Get())
        sound->PlaySound(GameLogic::SoundType::GameWin, -1);
    if (adventureCompleted && view_.objBtnContinue) view_.objBtnContinue->SetActive(true);
    if (!adventureCompleted && view_.objBtnNext) view_.objBtnNext->SetActive(true);
    // Started even if the view has no goal list, because in a collection win this task is what
    // reveals the buttons.
    if (collection) effect_ = RunCollectionEffect(openLifetime_.Token());
}

engine::Task<void> UIAdventureGameWin::RunCollectionEffect(engine::CancellationToken token) {
    co_await engine::DelaySeconds(CollectionEffectDelay, token);
    co_await ShowCollectionEffect(token);
}

void UIAdventureGameWin::OnOpenPost() {
    // A score win has nothing to reveal first: its buttons come once the popup has grown in.
    const std::shared_ptr<UIGameAdventureWinFormData>& data = FormData();
    // Missing data is handled like a score win: OnOpen started no effect task for it, so the
    // buttons must be shown here.
    if (!data || data->WinCondition == Constant::GameConstant::WinCondition::Score)
        ShowNextButton();
}

engine::Task<void> UIAdventureGameWin::ShowCollectionEffect(engine::CancellationToken token) {
    if (view_.treasureCollect) co_await view_.treasureCollect->ShowGameEndEffect(token);
    // Ends the task if the popup was closed during the reveal, before the buttons are switched on.
    token.ThrowIfCancellationRequested();
    ShowNextButton();
}

void UIAdventureGameWin::ShowNextButton() {
    if (view_.popupAnimator) view_.popupAnimator->Player().SetBool(kShowButton, true);
}

void UIAdventureGameWin::OnClickNext() {
    // One level at a time: a second press while the next one opens does nothing.
    if (nextPressed_) return;
    nextPressed_ = true;
    const std::shared_ptr<UIGameAdventureWinFormData> data = FormData();
    if (adventureCompleted || !data) {
        BackToAdventure();
        return;
    }
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    // Without either component no level can be opened, but the popup still has to close, which
    // BackToAdventure does first.
    if (!forms || !adventures) {
        BackToAdventure();
        return;
    }
    auto next = std::make_shared<UIGameAdventureFormData>();
    // The next stage is worked out from the won one while this popup still holds its data; Close
    // comes last.
    next->AdventureStage = adventures->GetNextLevelState(data->AdventureStage);
    forms->OpenUIForm(Constant::UIFormType::UIGameAdventure, std::move(next));
    Close(true);
}

// Closes the popup, then tries the adventure's map and then home. Without the UI manager it stops
// after closing.
void UIAdventureGameWin::BackToAdventure() {
    // Copied before Close, because the adventure's id is read after it.
    const std::shared_ptr<UIGameAdventureWinFormData> data = FormData();
    Close(true);
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    if (!forms) return;
    if (forms->CanOpenUIForm(Constant::UIFormType::UIAdventure)) {
        auto map = std::make_shared<UIGameFormData>();
        // Tells the map which adventure to show; without data, GameData keeps its default.
        if (data) map->GameData = data->AdventureStage.adventureId;
        forms->OpenUIForm(Constant::UIFormType::UIAdventure, std::move(map));
        return;
    }
    forms->GotoHome();
}

void UIAdventureGameWin::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    Base::OnClose(isShutdown, userData);
    // Cancels a delay or reveal that is still running, so that it does not go on to show the
    // buttons of a closed popup.
    openLifetime_.Cancel();
}

void UIAdventureGameWin::OnRecycle() {
    Base::OnRecycle();
    // Puts the goal list and the button row back to their starting state for the next use of this
    // object.
    if (view_.treasureCollect) view_.treasureCollect->Reset();
    if (view_.popupAnimator) view_.popupAnimator->Player().SetBool(kShowButton, false);
}

}  // namespace Velmora::scripts::UI
