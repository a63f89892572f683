/*
 * Runs the map of one adventure, from the stored progress to the start of a level. OnOpen picks
 * the adventure, builds its column of panels and milestones unless it is already there, works out
 * the current level and hands over to UpdateProgress, a coroutine that grows the bar, marks
 * milestones as passed and then brings out the play button or the trophy. Two levels drive it:
 * cursorLevelId_, where the bar stands, and currentLevelId_, where it has to end. A column
 * outlives OnClose and is thrown away by OnRecycle or by opening another adventure.
 */
#include "screens/adventure/UIAdventure.h"

#include "ad_sdk/glue/AdComponent.h"
#include "app_shell/account/AccountComponent.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/constant/UIFormType.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/AdventureFormData.h"
#include "screens/adventure/AdventureMapLayout.h"
#include "screens/adventure/UIAdventureView.h"
#include "screens/adventure/UIItemLevelBox.h"
#include "screens/common/UIBuild.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Velmora::scripts::UI {

namespace Layout = AdventureMapLayout;

void UIAdventure::RegisterForm(GameFramework::UIManager& ui) {
    ui.RegisterUIFormFactory(AssetName,
                             [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 return BuildUIAdventure(root);
                             });
}

// A part may be null: a missing button is not bound, and the other methods test a part before they
// use it.
void UIAdventure::Bind(Parts parts) {
    parts_ = parts;
    if (parts_.btnPlay) BindButton(*parts_.btnPlay, [this] { StartPlay(); });
    if (parts_.btnHome) BindButton(*parts_.btnHome, [this] { GoHome(); });
}

// Data of the typed class wins, even with an id of 0; otherwise GameData counts only if it holds
// exactly an int. In the remaining cases the result is 0, which makes OnOpen fall back to the
// current challenge.
int UIAdventure::AdventureIdOf(const UIGameFormData& data) {
    if (const auto* typed = dynamic_cast<const UIAdventureFormData*>(&data))
        return typed->AdventureId;
    if (const int* id = std::any_cast<int>(&data.GameData)) return *id;
    return 0;
}

int UIAdventure::AdventureId() const {
    return summary_ ? summary_->Id() : 0;
}

void UIAdventure::OnOpen(const GameFramework::UserData& userData) {
    UIPopButtons::OnOpen(userData);
    FrameworkComponents::AdComponent::HideBanner();
    FrameworkComponents::AccountComponent* account = GameEntry::Account;
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    int id = FormData() ? AdventureIdOf(*FormData()) : 0;
    if (id <= 0 && adventures) id = adventures->GetCurrentAdventureChallengeInfo().AdventureId;
    if (account == nullptr || adventures == nullptr) return;

    latestShownLevel_ = std::max(account->GetAdventureLatestLevelProgressShow(id), 1);
    highestLevel_ = account->GetAdventureHighestCompletedLevel(id);
    // The column is kept between openings of the same adventure. For another id it has to go
    // first, because the block below builds only while summary_ is null.
    if (summary_ && summary_->Id() != id) {
        ClearItems();
        summary_ = nullptr;
    }
    UpdateScroll(0);

    if (summary_ == nullptr) {
        summary_ = adventures->GetAdventureSummary(id);
        if (summary_ == nullptr) {
            engine::Log::Warning("UIAdventure - no adventure {0}; home instead", id);
            GoHome();
            return;
        }
        levels_ = adventures->GetAdventureLevels(id);
        if (parts_.txtTitle) parts_.txtTitle->SetText(summary_->Title());
        InitAdventureLevels();
        InitItemLevelBoxs(latestShownLevel_);
        LayoutColumn();
        // Possible only after InitItemLevelBoxs, since GetItemBoxPositionY reads the boxes. The
        // bar starts at the level shown last time, and UpdateProgress moves it on from there.
        barHeight_ = GetItemBoxPositionY(latestShownLevel_);
        cursorLevelId_ = latestShownLevel_;
        UpdateBar(barHeight_);
    }
    // OnClose destroys the cursor box even when the column stays, so a kept column needs a new one
    // here.
    if (cursorBox_ == nullptr) InitCurrentItemBox();
    // The level after the highest completed one, capped at the last. With 20 levels, 5 completed
    // and 4 shown last time, it is 6 and the bar grows from 4 to 6; with all 20 completed it stays
    // 20 and challengeCompleted_ is true.
    currentLevelId_ = std::min(highestLevel_ + 1, summary_->MaxLevel());
    challengeCompleted_ = highestLevel_ >= summary_->MaxLevel();
    StartRoutine(UpdateProgress(RoutineToken()));
    ClearRedPoint();
}

void UIAdventure::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    UIPopButtons::OnClose(isShutdown, userData);
    // The routine lowers this flag only on its last line, so a closing while the bar still grows
    // has to do it here.
    progressRunning_ = false;
    DestroyCursorBox();
    FrameworkComponents::AdComponent::ShowBanner();
}

void UIAdventure::OnRecycle() {
    UIPopButtons::OnRecycle();
    summary_ = nullptr;
    currentLevelId_ = -1;
    ClearItems();
}

void UIAdventure::ClearRedPoint() {
    FrameworkComponents::AccountComponent* account = GameEntry::Account;
    if (account && account->AdventureRedPointActive()) account->SetAdventureRedPointActive(false);
}

void UIAdventure::InitAdventureLevels() {
    if (parts_.levelContainer == nullptr || levels_.empty()) return;
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    std::vector<std::pair<int, engine::GameObject*>> byLevel;
    // Panels fill the gaps between milestones, so n levels give n - 1 panels. Panel i is centred
    // half a step above milestone i: for i = 2 that is 2.5 times ItemBoxHeight above the first
    // milestone.
    for (std::size_t i = 0; i + 1 < levels_.size(); ++i) {
        const DataTables::DRAdventureLevel& row = *levels_[i];
        const float y = kMapColumnBottom + (static_cast<float>(i) + 0.5F) * Layout::ItemBoxHeight;
        AdventureLevelPanel panel = BuildAdventureLevelPanel(
            *parts_.levelContainer, fmt::format("AdventureLevel - {0}", row.Level()), y);
        panel.txtDescription->SetText(row.Comment());
        if (adventures) {
            // The picture can arrive after the form is gone or after ClearItems has destroyed the
            // panel. The shared flag covers the first case and the weak reference the second;
            // image is a plain pointer into the panel, so both tests come before its use.
            adventures->LoadAdventureImage(
                row.ImageAssetPath(), [alive = alive_, image = panel.imgCover,
                                       object = engine::WeakRef<engine::GameObject>(*panel.object)](
                                          std::shared_ptr<engine::Sprite> sprite) {
                    // A picture that fails leaves the panel's frame.
                    if (!sprite || !*alive || object.Get() == nullptr) return;
                    Build::ShowArrivedPicture(*image, *sprite);
                });
        }
        panels_[row.Id()] = panel.object;
        byLevel.emplace_back(row.Level(), panel.object);
    }
    // The highest level on top of the column.
    std::ranges::sort(byLevel, std::greater<>{}, &std::pair<int, engine::GameObject*>::first);
    for (const auto& [level, object] : byLevel)
        object->SetAsLastSibling();
}

void UIAdventure::InitItemLevelBoxs(int shownLevel) {
    if (parts_.boxContainer == nullptr) return;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const int level = levels_[i]->Level();
        UIItemLevelBox& box = BuildItemLevelBox(
            *parts_.boxContainer, kMapColumnBottom + static_cast<float>(i) * Layout::ItemBoxHeight);
        box.SetLevel(static_cast<int>(i), level);
        // Milestones up to the level shown last time start as passed; later ones wait for the bar
        // to reach them.
        box.SetPassed(shownLevel >= level);
        boxes_.push_back(&box);
    }
    // Putting one box after another in first place reverses their sibling order: the first level's
    // box ends up last.
    for (UIItemLevelBox* box : boxes_)
        box->GetGameObject().SetAsFirstSibling();
}

// The cursor box stands in for a current level that has no milestone of its own, and stays hidden
// until ShowCursorLevelBoxItem needs it.
void UIAdventure::InitCurrentItemBox() {
    if (parts_.cursorContainer == nullptr) return;
    cursorBox_ = &BuildItemLevelBox(*parts_.cursorContainer, kMapColumnBottom);
    cursorBox_->GetGameObject().SetActive(false);
}

void UIAdventure::LayoutColumn() {
    // One step fewer than there are milestones: 5 levels give 4 steps. The size is raised to at
    // least 1 before the subtraction because it is unsigned, and 0 - 1 would wrap round to a huge
    // number.
    const float span =
        static_cast<float>(std::max<std::size_t>(levels_.size(), 1) - 1) * Layout::ItemBoxHeight;
    if (parts_.content) parts_.content->SetSizeDelta({0, kMapColumnBottom + span + kMapColumnTop});
    if (parts_.rectTransformTrack) parts_.rectTransformTrack->SetSizeDelta({44, span});
}

// The result is a height above the first milestone, not above the column's bottom, so it serves
// directly as the bar's height. To place an object in the column, kMapColumnBottom has to be
// added.
float UIAdventure::GetItemBoxPositionY(int level) const {
    std::vector<int> milestones;
    milestones.reserve(boxes_.size());
    for (const UIItemLevelBox* box : boxes_)
        milestones.push_back(box->Level());
    return Layout::GetItemBoxPositionY(milestones, level);
}

void UIAdventure::UpdateBar(float y) {
    barHeight_ = y;
    if (parts_.rectTransformBar) parts_.rectTransformBar->SetSizeDelta({36, y});
}

void UIAdventure::UpdateScroll(float y) {
    if (parts_.content == nullptr) return;
    const float h = parts_.content->SizeDelta().y;
    const float posY = Layout::ScrollContentY(h, y);
    parts_.content->SetAnchoredPosition({0, posY});
    engine::Log::Debug("contentHeight: {0} posY: {1} y: {2}", h, posY, y);
}

engine::Task<void> UIAdventure::UpdateProgress(engine::CancellationToken token) {
    progressRunning_ = true;
    // Play button and won trophy are hidden first, so neither gives the result away before the bar
    // has arrived.
    if (parts_.objTrophyUnlockParticle) parts_.objTrophyUnlockParticle->SetActive(false);
    SetTrophyState(false);
    UpdateButtonState(false);
    co_await engine::NextFrame(token);
    UpdateScroll(barHeight_);
    if (cursorLevelId_ < currentLevelId_) {
        co_await engine::DelaySeconds(Layout::BarDelaySeconds, token);
        const float end = GetItemBoxPositionY(currentLevelId_);
        const float start = barHeight_;
        // Collected once before the tween, so that a step only compares heights instead of working
        // out positions again.
        std::vector<std::pair<UIItemLevelBox*, float>> toPass;
        for (UIItemLevelBox* box : boxes_)
            if (box->Level() <= currentLevelId_ && !box->Passed())
                toPass.emplace_back(box, GetItemBoxPositionY(box->Level()));
        auto grow = engine::tween::TweenManager::Current()
                        .FromTo<float>(
                            [this, toPass](float height) {
                                UpdateScroll(height);
                                UpdateBar(height);
                                // A milestone turns when the bar's top reaches it. The current
                                // level's own box turns here too; ShowCursorLevelBoxItem then sets
                                // it to ready if that level is still to be won.
                                for (auto [box, y] : toPass)
                                    if (!box->Passed() && y <= height) box->SetPassed(true);
                            },
                            start, end, Layout::BarTweenSeconds(start, end))
                        .SetEase(engine::tween::Ease::OutQuad)
                        .SetTarget(this)
                        .SetLink(token);
        co_await grow.Wait(token);
        ShowCursorLevelBoxItem();
        cursorLevelId_ = currentLevelId_;
        // Stored only after the bar has arrived: if the form closes during the growth, the old
        // level stays stored and the next opening grows the bar again.
        if (summary_ && GameEntry::Account)
            GameEntry::Account->SaveAdventureLatestLevelProgressShow(summary_->Id(),
                                                                     currentLevelId_);
        if (challengeCompleted_) ShowAllCompleteAnimation();
    } else {
        ShowCursorLevelBoxItem();
        cursorLevelId_ = currentLevelId_;
        if (challengeCompleted_) {
            if (summary_ && GameEntry::Account &&
                GameEntry::Account->IsAdventureRewardedShowed(summary_->Id()))
                SetTrophyState(true);
            else
                ShowAllCompleteAnimation();
        }
    }
    progressRunning_ = false;
}

void UIAdventure::ShowCursorLevelBoxItem() {
    // If the current level has its own milestone, that box shows the state: ready while the level
    // is still to be won, passed once it is completed. Otherwise the cursor box is placed at the
    // bar's top.
    auto own = std::ranges::find_if(
        boxes_, [this](const UIItemLevelBox* box) { return box->Level() == currentLevelId_; });
    if (own != boxes_.end()) {
        if (cursorBox_) cursorBox_->GetGameObject().SetActive(false);
        if (highestLevel_ < currentLevelId_)
            (*own)->SetReady();
        else
            (*own)->SetPassed(true);
    } else if (cursorBox_) {
        cursorBox_->GetGameObject().Transform().SetAnchoredPosition(
            {0, kMapColumnBottom + barHeight_});
        cursorBox_->UpdateCurrentBoxData(currentLevelId_);
        cursorBox_->GetGameObject().SetActive(true);
    }
    UpdateButtonState(true);
}

// At most one of the completed text and the play button shows; with show false both are hidden.
void UIAdventure::UpdateButtonState(bool show) {
    if (parts_.objCompletedText) parts_.objCompletedText->SetActive(show && challengeCompleted_);
    if (parts_.btnPlay) parts_.btnPlay->GetGameObject().SetActive(show && !challengeCompleted_);
    if (show && parts_.txtBtnPlay)
        parts_.txtBtnPlay->SetText(fmt::format("LEVEL {0}", currentLevelId_));
}

void UIAdventure::SetTrophyState(bool got) {
    if (parts_.objTrophyUnlock) parts_.objTrophyUnlock->SetActive(got);
    if (parts_.objTrophyUnlockLight) parts_.objTrophyUnlockLight->SetActive(!got);
    if (parts_.objTrophyLock) parts_.objTrophyLock->SetActive(!got);
}

void UIAdventure::ShowAllCompleteAnimation() {
    // The claim: the trophy turns gold and pops, with the glow behind and fireworks.
    SetTrophyState(true);
    if (parts_.objTrophyUnlockParticle) {
        engine::GameObject& glow = *parts_.objTrophyUnlockParticle;
        glow.SetActive(true);
        // The scales are set back before the tweens because an earlier run leaves them at their
        // end values. The glow grows from 0.4 to 1.3 in 0.6 s, the trophy from 0.6 to 1 in 0.5 s.
        glow.Transform().SetLocalScale({0.4F, 0.4F, 1});
        engine::tween::ScaleTo(engine::tween::TweenManager::Current(), glow.Transform(),
                               {1.3F, 1.3F, 1}, 0.6)
            .SetEase(engine::tween::Ease::OutBack);
    }
    if (parts_.objTrophyUnlock) {
        engine::RectTransform& trophy = parts_.objTrophyUnlock->Transform();
        trophy.SetLocalScale({0.6F, 0.6F, 1});
        engine::tween::ScaleTo(engine::tween::TweenManager::Current(), trophy, {1, 1, 1}, 0.5)
            .SetEase(engine::tween::Ease::OutBack);
    }
    if (GameEntry::SoundManager)
        GameEntry::SoundManager->PlaySound(Constant::SoundType::Fireworks, -1);
    // Remembered so that a later opening with the bar already in place sets the gold trophy
    // without the show.
    if (summary_ && GameEntry::Account)
        GameEntry::Account->SetAdventureRewardedShowed(summary_->Id());
}

void UIAdventure::StartPlay() {
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    if (forms == nullptr || summary_ == nullptr || currentLevelId_ < 1) return;
    // The ids are copied before Close, since a recycled form has lost them: OnRecycle clears
    // summary_ and sets currentLevelId_ to -1.
    auto data = std::make_shared<UIGameAdventureFormData>();
    data->AdventureStage = {summary_->Id(), currentLevelId_};
    Close(true);
    forms->OpenUIForm(Constant::UIFormType::UIGameAdventure, std::move(data));
}

void UIAdventure::GoHome() {
    if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager) forms->GotoHome();
}

void UIAdventure::ChangeLevel(const std::string& text) {
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text has to be the number: "7" passes, while "", " 7", "+7" and "7a" are dropped,
    // as is a value too big for an int.
    if (error != std::errc{} || end != text.data() + text.size()) return;
    // Within the adventure's own levels: a level past its last has no file to play.
    const int last = summary_ ? std::min(summary_->MaxLevel(), 99) : 99;
    if (level < 1 || level > last) return;
    currentLevelId_ = level;
    if (parts_.txtBtnPlay) parts_.txtBtnPlay->SetText(fmt::format("LEVEL {0}", level));
}

void UIAdventure::DestroyCursorBox() {
    if (cursorBox_ == nullptr) return;
    engine::GameObject& object = cursorBox_->GetGameObject();
    cursorBox_ = nullptr;
    object.GetScene().Destroy(object);
}

// Leaves summary_ to its callers, which both set it to null; a summary kept with empty lists would
// make OnOpen skip the build.
void UIAdventure::ClearItems() {
    auto destroy = [](engine::GameObject& object) { object.GetScene().Destroy(object); };
    for (auto& [id, panel] : panels_)
        destroy(*panel);
    for (UIItemLevelBox* box : boxes_)
        destroy(box->GetGameObject());
    panels_.clear();
    boxes_.clear();
    DestroyCursorBox();
    levels_.clear();
    barHeight_ = 0;
    cursorLevelId_ = -1;
}

}  // namespace Velmora::scripts::UI
