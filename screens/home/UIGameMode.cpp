/*
 * Runs the home screen: its buttons, its background and the adventure card from opening to
 * closing. Each opening goes through InitAdventure, which settles on the stored challenge or its
 * successor and hands it to UpdateAdventure; that starts the pack check, fills the card, starts
 * the countdown and asks for the cover. record_ is the current challenge, state_ decides what a
 * tap does, and late answers from the adventure service pass StillShowing first. At zero the
 * countdown calls RefreshNextAdventure, which leads back into UpdateAdventure.
 */
#include "screens/home/UIGameMode.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/adventure/AdventureComponent.h"
#include "app_shell/constant/UIFormType.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "screens/adventure/UIAdventure.h"
#include "screens/common/PictureLoad.h"
#include "screens/home/UIAdventureSummary.h"
#include "screens/home/UIGameModeView.h"

#include <fmt/format.h>

#include <utility>

namespace Velmora::scripts::UI {

namespace {
// The card grows from 0.8 of its size to full size over half a second.
constexpr double kCardPopSeconds = 0.5;
constexpr float kCardPopFrom = 0.8F;
}  // namespace

// Ties AssetName to the view builder, so a form opened under that name gets its objects and its
// UIGameMode from BuildUIGameMode.
void UIGameMode::RegisterForm(GameFramework::UIManager& ui) {
    ui.RegisterUIFormFactory(AssetName,
                             [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 return BuildUIGameMode(root);
                             });
}

void UIGameMode::Bind(Parts parts) {
    parts_ = parts;
    if (parts_.btnClassic) BindButton(*parts_.btnClassic, [this] { PlayClassicGame(); });
    if (parts_.btnTheme) BindButton(*parts_.btnTheme, [this] { OpenThemeSetting(); });
    if (parts_.btnAdventure)
        BindButton(*parts_.btnAdventure, [this] { BtnAdventureClickHandler(); });
}

void UIGameMode::OnInit(const GameFramework::UserData& userData) {
    UIPopButtons::OnInit(userData);
    // The card stays hidden until ShowAdventure, which also relies on it being inactive to play
    // the pop.
    if (parts_.objAdventure) parts_.objAdventure->SetActive(false);
    LoadBackground();
}

void UIGameMode::OnOpen(const GameFramework::UserData& userData) {
    UIPopButtons::OnOpen(userData);
    // The new number must be in place before InitAdventure, whose requests capture it through
    // StillShowing.
    ++opening_;
    InitAdventure();
}

void UIGameMode::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    UIPopButtons::OnClose(isShutdown, userData);
    StopAdventureCountDown();
    // Moving the number on again makes callbacks of the opening that just ended fail their check,
    // even if home is opened again before they answer.
    ++opening_;
}

// The returned check holds its own share of alive_ and reads it first, so self is not touched once
// the form is destroyed. The opening number covers a form that lives on: the first open makes it
// 1, closing 2 and the next open 3, so a callback made during the first stays false.
std::function<bool()> UIGameMode::StillShowing() const {
    return [alive = alive_, self = this, opening = opening_] {
        return *alive && self->opening_ == opening && !self->Closed();
    };
}

void UIGameMode::InitAdventure() {
    engine::GameObject* card = parts_.objAdventure;
    if (card == nullptr) return;
    // Without an account component the mode counts as locked.
    const bool unlocked =
        GameEntry::Account != nullptr && GameEntry::Account->IsAdventureUnlocked();
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    if (!unlocked || adventures == nullptr) {
        card->SetActive(false);
        return;
    }
    FrameworkComponents::AdventureChallengeInfo stored =
        adventures->GetCurrentAdventureChallengeInfo();
    if (!stored.Expired(adventures->UtcNow())) {
        UpdateAdventure(stored);
        return;
    }
    // The expired record is kept because RefreshNextAdventure works out the successor from
    // record_.
    record_ = stored;
    static_cast<void>(RefreshNextAdventure());
}

void UIGameMode::UpdateAdventure(
    std::optional<FrameworkComponents::AdventureChallengeInfo> record) {
    record_ = std::move(record);
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    if (!record_ || adventures == nullptr) return;
    // Called on every change of record, so state_ never carries over from the previous adventure's
    // pack.
    CheckResourceReady();
    const auto now = adventures->UtcNow();
    if (parts_.adventureSummary) parts_.adventureSummary->UpdateAdventure(*record_, now);
    // A started record already past its end must not start the countdown, whose first update would
    // move on to the next adventure from inside this call.
    if (!record_->Expired(now)) StartAdventureCountDown();
    if (parts_.adventureSummary) {
        // The cover may arrive after home has closed, so the callback holds the card pointer but
        // uses it only while the check passes.
        adventures->LoadAdventureCover(record_->AdventureId,
                                       [showing = StillShowing(), card = parts_.adventureSummary](
                                           std::shared_ptr<engine::Sprite> sprite) {
                                           if (sprite && showing()) card->UpdateCover(*sprite);
                                       });
    }
    ShowAdventure();
}

std::optional<FrameworkComponents::AdventureChallengeInfo> UIGameMode::RefreshNextAdventure() {
    // Hiding the card first lets ShowAdventure pop the next one in, and leaves nothing on screen
    // if there is no next one.
    if (parts_.objAdventure) parts_.objAdventure->SetActive(false);
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    if (!record_ || adventures == nullptr) return std::nullopt;
    auto next = adventures->CreateNextAdventureChallengeInfo(*record_);
    if (!next) {
        // The last adventure has run out: no card, and the record stays as it was.
        record_.reset();
        state_ = AdventureResourceState::Unknown;
        return std::nullopt;
    }
    // Saved before it is shown, so the next opening finds this challenge and not the one that ran
    // out.
    adventures->SaveCurrentAdventureChallengeInfo(*next);
    UpdateAdventure(next);
    return next;
}

void UIGameMode::ShowAdventure() {
    engine::GameObject* card = parts_.objAdventure;
    // A card already in view keeps its scale, so refreshing its record does not replay the pop.
    if (card == nullptr || card->ActiveSelf()) return;
    card->SetActive(true);
    engine::RectTransform& rect = card->Transform();
    rect.SetLocalScale({kCardPopFrom, kCardPopFrom, 1});
    // OutBack overshoots the full size slightly before settling on it.
    engine::tween::ScaleTo(engine::tween::TweenManager::Current(), rect, {1, 1, 1}, kCardPopSeconds)
        .SetEase(engine::tween::Ease::OutBack);
}

void UIGameMode::CheckResourceReady() {
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    if (!record_ || adventures == nullptr) {
        state_ = AdventureResourceState::Unknown;
        return;
    }
    // Set before the request, because the callback accepts an answer only in this state and an
    // immediate one would otherwise be dropped.
    state_ = AdventureResourceState::Checking;
    adventures->CheckResourceReady(record_->AdventureId, [this, showing = StillShowing(),
                                                          id = record_->AdventureId](bool ready) {
        // The countdown can move on to the next adventure within one opening, so an answer for the
        // earlier id must not decide the new pack's state.
        if (!showing() || !record_ || record_->AdventureId != id) return;
        // A download started meanwhile decides the state itself.
        if (state_ != AdventureResourceState::Checking) return;
        state_ = ready ? AdventureResourceState::Ready : AdventureResourceState::NotReady;
    });
}

void UIGameMode::StartAdventureCountDown() {
    StopAdventureCountDown();
    // Shows the time at once instead of after the first second. It can also replace the record
    // when the time is up, which is why record_ is tested only afterwards.
    UpdateAdventureCountDown();
    if (!record_ || !record_->Started) return;
    // The lambda captures nothing and takes home and the token as parameters: a coroutine keeps
    // its parameters in its own frame, while captures would die with tick when this method
    // returns.
    auto tick = [](UIGameMode& home, engine::CancellationToken token) -> engine::Task<void> {
        while (true) {
            co_await engine::DelaySeconds(1.0, token);
            home.UpdateAdventureCountDown();
        }
    };
    StartRoutine(tick(*this, countDown_.Token()));
}

void UIGameMode::StopAdventureCountDown() {
    // A new source cancels the old one; the waiting tick ends there.
    countDown_ = engine::CancellationSource();
}

void UIGameMode::UpdateAdventureCountDown() {
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    if (!record_ || !record_->Started || adventures == nullptr) return;
    // The record's moments are UTC; so is the clock, so travel and daylight saving change
    // nothing about the time left.
    const auto left = record_->ExpireAt - adventures->UtcNow();
    if (left.count() <= 0) {
        // Stopping comes before the refresh, which may start a countdown for the next record; the
        // other way round, that new one would be cancelled.
        StopAdventureCountDown();
        static_cast<void>(RefreshNextAdventure());
        return;
    }
    if (parts_.adventureSummary) parts_.adventureSummary->UpdateRemainingTime(left);
}

void UIGameMode::BtnAdventureClickHandler() {
    if (!record_) return;
    switch (TapActionFor(state_)) {
        case AdventureCardTap::Download:
            StartDownloadAdventureResource();
            break;
        case AdventureCardTap::OpenMap:
            OpenAdventureView();
            break;
        case AdventureCardTap::Nothing:
            break;
    }
}

void UIGameMode::StartDownloadAdventureResource() {
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    if (state_ != AdventureResourceState::NotReady || !record_ || adventures == nullptr) return;
    // From here a second tap maps to Nothing, and a pack check still under way finds the state
    // changed and drops its answer.
    state_ = AdventureResourceState::Downloading;
    if (parts_.adventureSummary) parts_.adventureSummary->OnDownloadStart();
    const auto showing = StillShowing();
    adventures->StartDownloadResource(
        record_->AdventureId,
        [this, showing](int, bool success) {
            if (!showing()) return;
            // A failure goes back to NotReady, which is what makes the next tap download again.
            state_ = success ? AdventureResourceState::Ready : AdventureResourceState::NotReady;
            if (!success) {
                if (parts_.adventureSummary) parts_.adventureSummary->OnDownloadFail();
                return;
            }
            if (parts_.adventureSummary) parts_.adventureSummary->OnDownloadCompleted();
            // The map follows the finished download without another tap, but only if home is still
            // in the same opening.
            OpenAdventureView();
        },
        [this, showing](float fraction) {
            if (showing() && parts_.adventureSummary)
                parts_.adventureSummary->UpdateResourceDownloadProgress(fraction);
        });
}

void UIGameMode::OpenAdventureView() {
    FrameworkComponents::AdventureComponent* adventures = GameEntry::Adventure;
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    if (!record_ || adventures == nullptr || forms == nullptr) return;
    if (!record_->Started) {
        adventures->StartAdventureChallenge(&*record_);
        // The card holds its own copy of the record, so it has to be given the started one again.
        if (parts_.adventureSummary)
            parts_.adventureSummary->UpdateAdventure(*record_, adventures->UtcNow());
    }
    // Copied out before Close, so the form data does not depend on record_ once home is closing.
    const int adventureId = record_->AdventureId;
    Close();
    auto data = std::make_shared<UIAdventureFormData>();
    data->AdventureId = adventureId;
    forms->OpenUIForm(Constant::UIFormType::UIAdventure, std::move(data));
}

void UIGameMode::PlayClassicGame() {
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    if (forms == nullptr) return;
    forms->StartClassicGame();
    Close(true);
}

void UIGameMode::OpenThemeSetting() {
    if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager)
        static_cast<void>(forms->OpenUIForm(Constant::UIFormType::UIThemeSettings));
}

void UIGameMode::LoadBackground() {
    // Made once per form: a new theme starts the game again, which builds its screens anew.
    // Without its own picture home shows the theme's background behind every screen.
    if (parts_.imgBackground == nullptr || GameEntry::ThemeManager == nullptr) return;
    // The load starts in OnInit, while opening_ is still 0; a StillShowing check made here would
    // fail after the first OnOpen, so alive_ is passed instead. A ThemeId of 3 gives
    // "Assets/Velmora/Theme_3/Backgrounds/bg_home.png".
    LoadPicture(fmt::format("Assets/Velmora/Theme_{0}/Backgrounds/bg_home.png",
                            GameEntry::ThemeManager->ThemeId()),
                alive_, [image = parts_.imgBackground](engine::Sprite sprite) {
                    image->SetSprite(std::move(sprite));
                    image->SetEnabled(true);
                });
}

}  // namespace Velmora::scripts::UI
