/*
 * Fills a text component from the dictionary whenever the base class asks for a refresh.
 */
#include "app_shell/localization/LocalizationText.h"

#include "app_shell/entry/GameEntry.h"
#include "app_shell/localization/TolerantFormat.h"

namespace REDivu::GFExtend {

void LocalizationText::OnInit() {
    LocalizationChangeListener::OnInit();
    if (Localization == nullptr) Localization = Velmora::scripts::GameEntry::Localization;
}

void LocalizationText::UpdateLocalization() {
    // Looks again while none is cached, so a text component added after Awake is still found.
    if (m_Text == nullptr) m_Text = GetComponent<engine::Text>();
    if (dictKey.empty() || m_Text == nullptr || Localization == nullptr) return;
    m_Text->SetText(LocalizedString(*Localization, dictKey, strParams));
}

}  // namespace REDivu::GFExtend
