/*
 * Offers a revival against a countdown and hands the opener at most one answer per opening.
 * OnUpdate feeds the timer, which moves the ring and the number. Either the time runs out and a
 * short delayed task answers false, or a press pauses the timer and the video or the no-video
 * toast brings the answer. All these paths meet in AnswerAndClose, where answered_ lets only the
 * first one through. The opening_ number keeps callbacks of an earlier opening away from a reused
 * popup, and openLifetime_ cancels the delayed task on close.
 */
#include "screens/popup/UIGameRevival.h"

#include "ad_sdk/glue/AdComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/sound/SoundManagerComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "framework/ui/UIManager.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

#include <cmath>

namespace Velmora::scripts::UI {

namespace {

using engine::Color;

UIGameRevival::View BuildRevivalView(engine::GameObject& root) {
    UIGameRevival::View view;
    engine::GameObject& panel = Build::PopupPanel(root, {860, 980}, "Continue?");
    Build::Label(Build::Child(panel, "Hint", {740, 80}, {0, 300}), "Watch a video to go on",
                 {.size = 46, .color = Build::kPanelText, .shadow = false});

    engine::GameObject& ring = Build::Child(panel, "Ring", {360, 360}, {0, 40});
    Build::Picture(ring, ThemeSprites::UI("revival_ring"));
    engine::GameObject& fill = Build::Child(ring, "Fill", {360, 360});
    engine::Image& fillImage = Build::Picture(fill, ThemeSprites::UI("revival_ring_fill"));
    // The Filled type makes the fill amount visible as a share of the ring: a ratio of 0.4 leaves
    // two fifths of it, measured from the top.
    fillImage.SetType(engine::Image::Type::Filled);
    fillImage.SetFillOrigin(engine::FillOrigin::Top);
    fillImage.SetFillClockwise(true);
    fillImage.SetFillAmount(1.0F);
    view.countDownImage = &fillImage;
    view.txtCountDown = &Build::Label(Build::Stretched(ring, "CountDown"), "5",
                                      {.size = 150, .color = Build::kPanelText, .shadow = false});

    engine::GameObject& button = Build::Child(panel, "BtnRevival", {560, 180}, {0, -330});
    view.btnRevival = &Build::FaceButton(button, "btn_primary", {}, "Revive", 64);
    engine::GameObject& icon = Build::Child(button, "Video", {96, 96}, {-190, 8});
    // The icon lies over the button, so it must not take the taps meant for it.
    Build::Picture(icon, ThemeSprites::UI("icon_video")).SetRaycastTarget(false);
    return view;
}

}  // namespace

void UIGameRevival::RegisterForm(GameFramework::UIManager& ui) {
    RegisterForm(ui, Services{});
}

void UIGameRevival::RegisterForm(GameFramework::UIManager& ui, Services services) {
    // The lambda keeps its own copy of the services, and each popup it creates is given one from
    // there.
    ui.RegisterUIFormFactory(AssetName,
                             [services](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 const View view = BuildRevivalView(root);
                                 auto& popup = root.AddComponent<UIGameRevival>();
                                 popup.BindView(view);
                                 popup.SetServices(services);
                                 return popup;
                             });
}

void UIGameRevival::BindView(View view) {
    view_ = view;
    if (view_.btnRevival) BindButton(*view_.btnRevival, [this] { OnRevivalButtonClicked(); });
}

std::string UIGameRevival::CountTimeText(float seconds) {
    // The custom format "0": whole seconds, rounded.
    return std::to_string(static_cast<int>(std::lround(seconds)));
}

void UIGameRevival::OnOpen(const GameFramework::UserData& userData) {
    UIPop::OnOpen(userData);
    // OnClose cancelled the previous source, so each opening needs a fresh one; otherwise its
    // finish delay would start with a cancelled token.
    openLifetime_ = engine::CancellationSource();
    // Callbacks keep the number they were made under. One made in opening 1 that arrives during
    // opening 2 finds a mismatch and is dropped.
    ++opening_;
    finishing_ = false;
    pressed_ = false;
    answered_ = false;
    if (view_.countDownImage) view_.countDownImage->SetFillAmount(1.0F);
    StartCountDown(CountDownSeconds);
}

void UIGameRevival::OnClose(bool isShutdown, const GameFramework::UserData& userData) {
    UIPop::OnClose(isShutdown, userData);
    // Ends a pending FinishCountDown wait together with the opening it belongs to, so it does not
    // run on into the next one.
    openLifetime_.Cancel();
    timer_.reset();
    StopCountDownSound();
}

void UIGameRevival::OnRecycle() {
    UIPop::OnRecycle();
    // A press disables the button and OnOpen does not enable it again, so it has to be restored
    // here before the popup is reused.
    if (view_.btnRevival) view_.btnRevival->SetInteractable(true);
}

void UIGameRevival::OnUpdate(double elapseSeconds, double realElapseSeconds) {
    UIPop::OnUpdate(elapseSeconds, realElapseSeconds);
    // The countdown runs on elapseSeconds; the real time goes only to the base class.
    if (timer_) timer_->Update(static_cast<float>(elapseSeconds));
}

void UIGameRevival::StartCountDown(float time) {
    timer_ = std::make_unique<CountDownTimer>(
        time, [this](float current, float ratio) { OnCountDownUpdate(current, ratio); },
        [this] { OnCountDownFinish(); });
    UpdateCountTimeText(time);
    // Only one sound id is remembered. Starting a second sound before stopping the first would
    // lose the first id, and that sound could no longer be stopped.
    StopCountDownSound();
    GameLogic::ISoundManager* sound = services_.sound ? services_.sound : GameEntry::SoundManager;
    if (sound) countDownSoundId_ = sound->PlaySound(GameLogic::SoundType::CountDown, -1.0F);
}

void UIGameRevival::OnCountDownUpdate(float current, float ratio) {
    if (view_.countDownImage) view_.countDownImage->SetFillAmount(ratio);
    UpdateCountTimeText(current);
}

void UIGameRevival::UpdateCountTimeText(float seconds) {
    if (view_.txtCountDown) view_.txtCountDown->SetText(CountTimeText(seconds));
}

void UIGameRevival::OnCountDownFinish() {
    // Kept until the frame's step returns; the step is inside it.
    finishing_ = true;
    if (view_.countDownImage) view_.countDownImage->SetFillAmount(0.0F);
    UpdateCountTimeText(0.0F);
    // The task is held in a member because it waits beyond this call.
    finish_ = FinishCountDown(openLifetime_.Token());
}

// Runs on after the timer's callback has returned, so the timer can be freed here. Left alone, the
// popup thus answers false about 6 seconds after opening: 5 of countdown and 1 of delay. During
// that last second finishing_ blocks the button.
engine::Task<void> UIGameRevival::FinishCountDown(engine::CancellationToken token) {
    co_await engine::DelaySeconds(FinishDelaySeconds, token);
    timer_.reset();
    AnswerAndClose(false);
}

void UIGameRevival::OnRevivalButtonClicked() {
    // After the time ran out the answer is on its way; a press then changes nothing.
    if (pressed_ || finishing_ || answered_) return;
    // Stays set until the next OnOpen, so one opening starts one video at most.
    pressed_ = true;
    // Pausing keeps the time from running out, and answering false, while the video plays.
    if (timer_) timer_->Pause();
    StopCountDownSound();
    if (view_.btnRevival) view_.btnRevival->SetInteractable(false);

    // A recycled popup is the same object at its next opening: an answer belongs to its own.
    const auto weak = engine::WeakRef<UIGameRevival>(*this);
    const int opening = opening_;
    auto answer = [weak, opening](bool success) {
        UIGameRevival* live = weak.Get();
        if (live && live->opening_ == opening) live->OnRewardedVideoCallback(success);
    };
    FrameworkComponents::AdComponent* ad = GameEntry::Ad;
    // A test's readiness check replaces the ad component's entirely; without either, no video
    // counts as ready.
    const bool ready = services_.isVideoReady ? services_.isVideoReady()
                                              : ad != nullptr && ad->IsRewardedVideoReady();
    if (ready) {
        if (services_.showVideo)
            services_.showVideo(std::move(answer));
        else if (ad)
            ad->ShowRewardedVideo(std::move(answer));
        return;
    }
    // The refusal travels as the toast's callback, so the popup stays open until that callback
    // runs. With no way to show a toast it is called directly below.
    auto noVideo = [weak, opening] {
        UIGameRevival* live = weak.Get();
        if (live && live->opening_ == opening) live->AnswerAndClose(false);
    };
    if (services_.showToast) {
        services_.showToast(NoVideoText, NoVideoToastSeconds, std::move(noVideo));
    } else if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager) {
        forms->ShowToast(NoVideoText, NoVideoToastSeconds, std::move(noVideo));
    } else {
        noVideo();
    }
}

void UIGameRevival::OnRewardedVideoCallback(bool success) {
    AnswerAndClose(success);
}

void UIGameRevival::AnswerAndClose(bool revival) {
    if (answered_) return;
    InvokeRevivalCallback(revival);
    // The callback runs the opener's code, which may have closed this popup already, so its state
    // is checked again before closing.
    if (!Closed() && Available()) Close();
}

void UIGameRevival::InvokeRevivalCallback(bool revival) {
    if (answered_) return;
    // Set before the callback runs, so a second answer given from inside it is refused.
    answered_ = true;
    engine::Log::Info("UIGameRevival - answer:{0}", revival);
    const std::shared_ptr<UIGameRevivalFormData>& data = FormData();
    if (data && data->ConfirmRevivalCallback) data->ConfirmRevivalCallback(revival);
}

void UIGameRevival::StopCountDownSound() {
    // An id of 0 means that no sound is held. It is set back to 0 below, which makes repeated
    // stops harmless: a press and the later OnClose both call this.
    if (countDownSoundId_ == 0) return;
    if (services_.stopSound)
        services_.stopSound(countDownSoundId_);
    else if (FrameworkComponents::SoundManagerComponent* sound = GameEntry::SoundManager)
        sound->StopSound(countDownSoundId_);
    countDownSoundId_ = 0;
}

}  // namespace Velmora::scripts::UI
