/*
 * Builds the star popup in code and carries one rating from opening to close. OnOpen clears the
 * stars and blocks taps; OnOpenPost then plays the fill and empty show, and taps count once it has
 * finished. An accepted tap lights the stars, hands the score to the rate controller and
 * analytics, and starts the delayed close. The show and the delayed close both take their token
 * from openLifetime_, which OnOpen renews and OnClose cancels, so each belongs to a single
 * opening.
 */
#include "screens/popup/UIPopRate.h"

#include "ad_sdk/rate/RateController.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/common/GameAnalytics.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

namespace Velmora::scripts::UI {

namespace {

using engine::Color;

constexpr float kStarPitch = 150.0F;

UIPopRate::View BuildRateView(engine::GameObject& root) {
    UIPopRate::View view;
    engine::GameObject& panel = Build::PopupPanel(root, {900, 760}, "Enjoying the game?", 64);
    Build::Label(Build::Child(panel, "Hint", {780, 120}, {0, 170}), "Tap a star to rate it",
                 {.size = 48, .color = Build::kPanelText, .shadow = false});
    engine::GameObject& row = Build::Child(panel, "Stars", {800, 160}, {0, -20});
    for (int i = 0; i < UIPopRate::StarCount; ++i) {
        // The 2 is the middle index of five stars: index 0 lands at -300, index 2 at 0 and index 4
        // at 300. Another StarCount needs another middle.
        const float x = (static_cast<float>(i) - 2.0F) * kStarPitch;
        engine::GameObject& star =
            Build::Child(row, "Star" + std::to_string(i + 1), {140, 140}, {x, 0});
        view.btnStars[static_cast<std::size_t>(i)] = &Build::FaceButton(star, "star_empty");
        engine::GameObject& on = Build::Stretched(star, "On");
        // The full star covers the button's face, so it must not take the taps meant for the
        // button.
        Build::Picture(on, ThemeSprites::UI("star_full")).SetRaycastTarget(false);
        view.objStars[static_cast<std::size_t>(i)] = &on;
    }
    return view;
}

}  // namespace

void UIPopRate::RegisterForm(GameFramework::UIManager& ui) {
    ui.RegisterUIFormFactory(AssetName,
                             [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 const View view = BuildRateView(root);
                                 auto& popup = root.AddComponent<UIPopRate>();
                                 popup.BindView(view);
                                 return popup;
                             });
}

bool UIPopRate::CheckAndOpen() {
    ZQ::RateController* rules = ZQ::RateController::Instance();
    // The rules are asked before the form manager, so they may say yes while the form cannot open;
    // false then lets the caller carry on.
    if (!rules || !rules->IsShowRate()) return false;
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    if (!forms || !forms->CanOpenUIForm(Constant::UIFormType::UIRate)) return false;
    forms->OpenUIForm(Constant::UIFormType::UIRate);
    return true;
}

void UIPopRate::BindView(View view) {
    view_ = view;
    for (int i = 0; i < StarCount; ++i) {
        // The count is captured by value, one above the index: index 0 rates 1, index 4 rates 5.
        if (engine::Button* button = view_.btnStars[static_cast<std::size_t>(i)])
            BindButton(*button, [this, count = i + 1] { OnClickRate(count); });
    }
}

// A count of 3 turns indices 0 to 2 on and 3 and 4 off; 0 clears the row.
void UIPopRate::SetStarCount(int count) {
    for (int i = 0; i < StarCount; ++i) {
        if (engine::GameObject* star = view_.objStars[static_cast<std::size_t>(i)])
            star->SetActive(i < count);
    }
}

int UIPopRate::StarsShown() const {
    int shown = 0;
    for (engine::GameObject* star : view_.objStars)
        if (star && star->ActiveSelf()) ++shown;
    return shown;
}

void UIPopRate::OnOpen(const GameFramework::UserData& userData) {
    UIPop::OnOpen(userData);
    openLifetime_ = engine::CancellationSource();
    submitted_ = false;
    SetStarCount(0);
    // Set here as well as in the show, because the show starts 0.3 s later and a tap in that gap
    // must not count.
    animating_ = true;
    GameAnalytics::Send("rate_open");
    // Asked once per install, whether or not a star is tapped.
    if (ZQ::RateController* rules = ZQ::RateController::Instance()) rules->SetRated(true);
    GameAnalytics::Send("set_rated");
}

void UIPopRate::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    UIPop::OnClose(isShutdown, userData);
    openLifetime_.Cancel();
}

void UIPopRate::OnRecycle() {
    UIPop::OnRecycle();
    // OnClose and OnOpen leave the score alone, so Score() still answers after the popup has
    // closed.
    score_ = 0;
}

void UIPopRate::OnOpenPost() {
    animation_ = PlayFillStarShow(openLifetime_.Token());
}

engine::Task<void> UIPopRate::PlayFillStarShow(engine::CancellationToken token) {
    animating_ = true;
    auto& tweens = engine::tween::TweenManager::Current();
    auto show = [this](int count) { SetStarCount(count); };
    // Five stars in 0.5 s is about one each 0.1 s; emptying takes twice as long.
    auto fill = tweens.FromTo<int>(show, 0, StarCount, FillSeconds);
    fill.SetEase(engine::tween::Ease::Linear).SetLink(token);
    co_await fill.Wait(token);
    auto empty = tweens.FromTo<int>(show, StarCount, 0, EmptySeconds);
    empty.SetEase(engine::tween::Ease::Linear).SetLink(token);
    co_await empty.Wait(token);
    SetStarCount(0);
    animating_ = false;
}

void UIPopRate::OnClickRate(int starCnt) {
    // One rating per opening: taps after it go nowhere.
    if (animating_ || submitted_) return;
    SetStarCount(starCnt);
    score_ = starCnt;
    SubmitScore();
}

void UIPopRate::SubmitScore() {
    if (score_ == 0) return;
    // Raised before the close delay starts, so a second tap in that half second is dropped by
    // OnClickRate.
    submitted_ = true;
    if (ZQ::RateController* rules = ZQ::RateController::Instance()) rules->Rate(score_, "");
    GameAnalytics::SendValue("rate", score_);
    closing_ = CloseLater(openLifetime_.Token());
}

engine::Task<void> UIPopRate::CloseLater(engine::CancellationToken token) {
    co_await engine::DelaySeconds(CloseDelaySeconds, token);
    // Something else may have closed the popup during the wait.
    if (!Closed() && Available()) Close();
}

}  // namespace Velmora::scripts::UI
