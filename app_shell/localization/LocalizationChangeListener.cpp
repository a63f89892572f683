/*
 * Refreshes localized content on open and again on each dictionary-loaded event until close. The
 * subscription token is the only record of being subscribed.
 */
#include "app_shell/localization/LocalizationChangeListener.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/localization/LocalizationEvents.h"

namespace REDivu::GFExtend {

void LocalizationChangeListener::OnInit() {
    if (Event == nullptr) Event = Velmora::scripts::GameEntry::Event;
}

void LocalizationChangeListener::OnOpen() {
    // Comes before the bus check, so an open refreshes even without a bus.
    TrigUpdateLocalization();
    if (Event == nullptr) return;
    // An open without a close in between must not subscribe twice.
    Unsubscribe();
    token_ = Event->Subscribe<LoadDictionarySuccessEventArgs>(
        this, "OnLoadDictionarySuccess",
        [this](const void*, const LoadDictionarySuccessEventArgs&) { TrigUpdateLocalization(); });
}

void LocalizationChangeListener::OnClose() {
    Unsubscribe();
}

void LocalizationChangeListener::TrigUpdateLocalization() {
    // A callback must not add or remove entries here, as that can invalidate the loop.
    for (const auto& callback : updateLocalizationListener)
        if (callback) callback();
    UpdateLocalization();
}

void LocalizationChangeListener::Unsubscribe() {
    if (Event != nullptr && token_.IsValid()) Event->Unsubscribe(token_);
    // Clearing the token makes a second call harmless, such as a destroy after a close.
    token_ = {};
}

}  // namespace REDivu::GFExtend
