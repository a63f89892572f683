/*
 * Carries out debug commands on the running game: choosing and opening an adventure level,
 * changing the stored best score, and opening popups with made-up data. The chosen adventure and
 * level are kept between calls; ChangeAdventure and ChangeLevel move them, and JumpToLevel opens
 * the game there. The popup table pairs each form type with a function that makes its data, run
 * only when the popup is opened. The framework components are reached through GameEntry and
 * checked for null, so a command whose component is absent does nothing or returns a failure
 * value.
 */
#include "screens/debug/DebugActions.h"

#include "app_shell/account/AccountKeys.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/core/Log.h"
#include "framework/settings/SettingsStore.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/AdventureFormData.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/popup/UIGameOverClassicFormData.h"
#include "screens/popup/UIGameRevivalFormData.h"
#include "screens/popup/UISettingFormData.h"

#include <algorithm>
#include <memory>

namespace Velmora::scripts::UI {

namespace {

using Constant::UIFormType;
using WinCondition = GameLogic::GameConstant::WinCondition;

// A missing settings store and a score never saved both read as 0.
std::int32_t StoredBest() {
    return GameEntry::Setting != nullptr
               ? GameEntry::Setting->GetInt(FrameworkComponents::AccountKeys::BestScore, 0)
               : 0;
}

// The floor of 100 gives sensible figures on a fresh profile: with a stored best of 0, the plain
// result shows 50 against a best of 100. For a new record, score and best are the same number, one
// step above that base.
REDivu::GFExtend::UGuiFormDataPtr ClassicResult(bool newBest) {
    auto data = std::make_shared<UIGameOverClassicFormData>();
    const std::int32_t best = std::max(StoredBest(), 100);
    data->BestScore = newBest ? best + DebugActions::kScoreStep : best;
    data->Score = newBest ? data->BestScore : best / 2;
    return data;
}

// Fills both the score and the collections whatever the condition, so one function serves both win
// popups. The score equals the target, which is just enough to win.
REDivu::GFExtend::UGuiFormDataPtr AdventureWin(WinCondition condition) {
    auto data = std::make_shared<UIGameAdventureWinFormData>();
    data->WinCondition = condition;
    data->AdventureStage = {1, 1};
    data->TargetScore = 200;
    data->Score = 200;
    data->Collections = {{1, 3}, {2, 2}};
    return data;
}

// The losing counterpart: 120 of 200 points, and fewer collections got than the target lists.
REDivu::GFExtend::UGuiFormDataPtr AdventureLose(WinCondition condition) {
    auto data = std::make_shared<UIAdventureGameLoseData>();
    data->WinCondition = condition;
    data->TargetScore = 200;
    data->GotScore = 120;
    data->TargetCollections = {{1, 3}, {2, 2}};
    data->GotCollections = {{1, 1}};
    return data;
}

// The popups that answer a game screen get answers that only log: a debug opening plays nothing.
REDivu::GFExtend::UGuiFormDataPtr Settings() {
    auto data = std::make_shared<UISettingFormData>();
    data->ReplayAction = [] { engine::Log::Info("DebugActions - settings: replay asked"); };
    return data;
}

REDivu::GFExtend::UGuiFormDataPtr Revival() {
    auto data = std::make_shared<UIGameRevivalFormData>();
    data->ConfirmRevivalCallback = [](bool revived) {
        engine::Log::Info("DebugActions - revival answered {0}", revived);
    };
    return data;
}

}  // namespace

DebugActions::DebugActions() {
    // The makers capture nothing and run at opening time, so a result popup uses the best score
    // stored at that moment. Those that return an empty pointer open their popup without form
    // data.
    popups_ = {
        {UIFormType::UISettings, [] { return Settings(); }},
        {UIFormType::UIMoreSettings, [] { return REDivu::GFExtend::UGuiFormDataPtr(); }},
        {UIFormType::UIGameRevivalCountDown, [] { return Revival(); }},
        {UIFormType::UIRate, [] { return REDivu::GFExtend::UGuiFormDataPtr(); }},
        {UIFormType::UIThemeSettings, [] { return REDivu::GFExtend::UGuiFormDataPtr(); }},
        {UIFormType::UIGameOverClassic, [] { return ClassicResult(false); }},
        {UIFormType::UIGameOverClassicNewRecord, [] { return ClassicResult(true); }},
        {UIFormType::UIGameAdventureScoreWin, [] { return AdventureWin(WinCondition::Score); }},
        {UIFormType::UIGameAdventureCollectionWin,
         [] { return AdventureWin(WinCondition::Collection); }},
        {UIFormType::UIGameOverAdventureScore, [] { return AdventureLose(WinCondition::Score); }},
        {UIFormType::UIGameOverAdventureCollection,
         [] { return AdventureLose(WinCondition::Collection); }},
    };
}

std::int32_t DebugActions::BestScore() {
    return StoredBest();
}

// An absent component, an unknown adventure and a negative count all come out as 0, which the
// callers read as "nothing to play here".
int DebugActions::MaxLevel(int adventure) {
    const auto* summary = GameEntry::Adventure != nullptr
                              ? GameEntry::Adventure->GetAdventureSummary(adventure)
                              : nullptr;
    return summary != nullptr ? std::max(0, summary->MaxLevel()) : 0;
}

bool DebugActions::ChangeAdventure(int delta) {
    // Tested before anything changes, so a refused move keeps both the adventure and the level. It
    // also guarantees that the clamp below has an upper bound of at least 1.
    if (MaxLevel(adventure_ + delta) <= 0) return false;
    adventure_ += delta;
    // The level is kept where it fits: going from level 20 to an adventure with 12 levels gives
    // level 12.
    level_ = std::clamp(level_, 1, MaxLevel(adventure_));
    return true;
}

void DebugActions::ChangeLevel(int delta) {
    // The inner max keeps the upper bound from dropping below 1, since std::clamp is undefined
    // when its bounds are reversed. With no levels the result is simply 1.
    level_ = std::clamp(level_ + delta, 1, std::max(1, MaxLevel(adventure_)));
}

bool DebugActions::JumpToLevel() {
    const int last = MaxLevel(adventure_);
    // Every check comes before the forms are closed, so a refused jump leaves the current screen
    // open.
    if (last <= 0 || GameEntry::UIManager == nullptr || GameEntry::UI == nullptr) return false;
    // The level count was read anew, so the stored level is fitted to it before use.
    level_ = std::clamp(level_, 1, last);
    GameEntry::UI->CloseAllLoadedUIForms();
    auto data = std::make_shared<UIGameAdventureFormData>();
    data->AdventureStage = {adventure_, level_};
    engine::Log::Info("DebugActions - jump to level {1} of adventure {0}", adventure_, level_);
    // A positive result from OpenUIForm counts as opened.
    return GameEntry::UIManager->OpenUIForm(UIFormType::UIGameAdventure, std::move(data)) > 0;
}

std::int32_t DebugActions::ChangeBestScore(int delta) {
    // Without a store nothing is written, and 0 is returned whatever the delta.
    if (GameEntry::Setting == nullptr) return 0;
    // The score stops at zero: 50 changed by -100 stores 0.
    const std::int32_t best = std::max(0, StoredBest() + delta);
    GameEntry::Setting->SetInt(FrameworkComponents::AccountKeys::BestScore, best);
    // The Classic screen shows the best it read; it follows at once.
    if (GameEntry::UI != nullptr)
        if (auto* classic =
                dynamic_cast<UIGameClassic*>(GameEntry::UI->GetUIForm(UIGameClassic::AssetName)))
            classic->SetBestScore(best);
    return best;
}

void DebugActions::SetCurrentAdventure() {
    // An adventure without levels is never made the current one.
    if (GameEntry::Adventure != nullptr && MaxLevel(adventure_) > 0)
        GameEntry::Adventure->SetCurrentAdventure(adventure_);
}

void DebugActions::DeleteAdventureCacheFiles() {
    if (GameEntry::Adventure != nullptr) GameEntry::Adventure->DeleteAdventureResource();
}

// Lists only the popups that have a data maker here and that the UI manager would open now, so the
// answer can change between calls.
std::vector<Constant::UIFormType> DebugActions::OpenablePopups() const {
    std::vector<Constant::UIFormType> openable;
    if (GameEntry::UIManager == nullptr) return openable;
    for (const auto& [type, make] : popups_)
        if (GameEntry::UIManager->CanOpenUIForm(type)) openable.push_back(type);
    return openable;
}

int DebugActions::OpenPopup(Constant::UIFormType type) {
    const auto found = popups_.find(type);
    // Asks CanOpenUIForm again, because the state may have changed since the list was made. A type
    // outside the table gives 0, the same as a refused one.
    if (found == popups_.end() || GameEntry::UIManager == nullptr ||
        !GameEntry::UIManager->CanOpenUIForm(type))
        return 0;
    return GameEntry::UIManager->OpenUIForm(type, found->second());
}

}  // namespace Velmora::scripts::UI
