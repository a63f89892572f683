#pragma once

#include "app_shell/localization/LocalizationChangeListener.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationDictionary.h"

#include <string>
#include <vector>

namespace REDivu::GFExtend {

// A text of a form shown from the dictionary: the text of dictKey, formatted with strParams
// when there are any. A missing key shows the key.
class LocalizationText final : public LocalizationChangeListener {
  public:
    // Without a dictionary it takes GameEntry::Localization at OnInit.
    explicit LocalizationText(GameFramework::EventBus* event = nullptr,
                              const GameFramework::LocalizationDictionary* localization = nullptr)
        : LocalizationChangeListener(event), Localization(localization) {}

    std::string dictKey;
    std::vector<std::string> strParams;

    void OnInit() override;
    // Leaves the text as it is with an empty key, no text component or no dictionary.
    void UpdateLocalization() override;

  protected:
    void Awake() override { m_Text = GetComponent<engine::Text>(); }

  private:
    engine::Text* m_Text = nullptr;
    const GameFramework::LocalizationDictionary* Localization;
};

}  // namespace REDivu::GFExtend
