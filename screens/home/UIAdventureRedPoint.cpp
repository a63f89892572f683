/*
 * Switches the dot from the account's two flags, on enabling and again when the unlock event
 * arrives. Start subscribes only while the mode is locked, and OnDestroy undoes that subscription.
 */
#include "screens/home/UIAdventureRedPoint.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/entry/GameEntry.h"
#include "engine/scene/GameObject.h"
#include "game_rules/events/AdventureModeUnlockEventArgs.h"

namespace Velmora::scripts::UI {

void UIAdventureRedPoint::UpdateRedPointState() {
    // Keeps an OnEnable that comes before Bind from touching a missing dot.
    if (redPoint_ == nullptr) return;
    const FrameworkComponents::AccountComponent* account = GameEntry::Account;
    redPoint_->SetActive(account != nullptr && ShouldShow(account->IsAdventureUnlocked(),
                                                          account->AdventureRedPointActive()));
}

void UIAdventureRedPoint::Start() {
    const FrameworkComponents::AccountComponent* account = GameEntry::Account;
    if (account == nullptr || account->IsAdventureUnlocked() || GameEntry::Event == nullptr) return;
    token_ = GameEntry::Event->Subscribe<Events::AdventureModeUnlockEventArgs>(
        this, "OnAdventureModeUnlock",
        [this](const void*, const Events::AdventureModeUnlockEventArgs&) {
            UpdateRedPointState();
        });
    // token_ holds a subscription only once this is set; the handler captures this, so OnDestroy
    // must release it.
    listenerRegistered_ = true;
}

void UIAdventureRedPoint::OnDestroy() {
    if (listenerRegistered_ && GameEntry::Event != nullptr) GameEntry::Event->Unsubscribe(token_);
    listenerRegistered_ = false;
}

}  // namespace Velmora::scripts::UI
