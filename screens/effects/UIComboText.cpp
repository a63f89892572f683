/*
 * Shows a combo count and hides it again by a timer. OnShow opens a lifetime and fills in the
 * count, Show plays the animation and starts the timer on that lifetime, and OnHide cancels it.
 * The caller's wait in Show runs on its own token, so ending it leaves the timer running.
 */
#include "screens/effects/UIComboText.h"

#include "engine/async/Delay.h"

#include <chrono>
#include <string>

namespace Velmora::scripts::UI {

void UIComboText::OnInit(const GameFramework::UserData& userData) {
    BlockEntity::OnInit(userData);
    _properties = GetComponent<UIComboText_Properties>();
    MainAnimator_ = GetComponent<engine::Animator>();
}

void UIComboText::OnShow(const GameFramework::UserData& userData) {
    // A cancelled source stays cancelled, so an entity shown again needs a new one, or its next
    // timer would end at once.
    showLifetime_ = engine::CancellationSource();
    BlockEntity::OnShow(userData);
    if (Data()) SetCount(Data()->ComboCount);
    engine::Vector3 local = Transform().LocalPosition();
    local.z = 0;
    Transform().SetLocalPosition(local);
}

void UIComboText::OnHide(bool isShutdown, const GameFramework::UserData& userData) {
    showLifetime_.Cancel();
    BlockEntity::OnHide(isShutdown, userData);
}

void UIComboText::SetCount(int count) {
    if (_properties == nullptr) return;
    // A count of 1 hides the number object and leaves its old text in place; 2 writes "2" and
    // shows it.
    if (count < 2) {
        if (_properties->comboNumObj != nullptr) _properties->comboNumObj->SetActive(false);
        return;
    }
    if (_properties->comboNumText != nullptr)
        _properties->comboNumText->SetText(std::to_string(count));
    if (_properties->comboNumObj != nullptr) _properties->comboNumObj->SetActive(true);
}

engine::Task<void> UIComboText::Show(engine::GameObject* parent, engine::CancellationToken token) {
    if (parent != nullptr) GetGameObject().SetParent(parent, true);
    // Set after the reparenting, which may change the local scale.
    Transform().SetLocalScale(engine::Vector3::One());
    GetGameObject().SetActive(true);
    if (MainAnimator_ != nullptr) MainAnimator_->Player().SetTrigger(ShowTrigger);
    timedHide_ = HideLater(showLifetime_.Token());
    const auto wait = std::chrono::milliseconds(static_cast<int>(_showDuration));
    // Nothing of this entity is touched after the wait: it may be hidden or gone by then.
    if (_showDuration > 0) co_await engine::Delay(wait, token);
}

engine::Task<void> UIComboText::HideLater(engine::CancellationToken token) {
    // Cancelling ends the coroutine here, so the timer of an earlier show cannot hide an entity
    // that is in use again.
    co_await engine::DelaySeconds(HideAfterSeconds, token);
    Hide();
}

void UIComboText::Hide() {
    HideShownEntity(*this);
}

}  // namespace Velmora::scripts::UI
