#pragma once

#include "app_shell/framework_ext/UGuiForm.h"
#include "screens/debug/DebugActions.h"
#include "screens/popup/UIPop.h"

#include <cstddef>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The debug panel over every screen, shown while the game's debug switch is on: a small
// "Debug" button opens and closes it; the panel carries the debug actions.
class UIDebugPanel final
    : public UIPopButtons<REDivu::GFExtend::UGuiFormT<REDivu::GFExtend::UGuiFormData>> {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/Debug/UIDebugPanel.prefab";
    static void RegisterForm(GameFramework::UIManager& ui);

    struct Parts {
        engine::GameObject* panel = nullptr;
        engine::Text* txtLevel = nullptr;
        engine::Text* txtBest = nullptr;
        engine::Text* txtPopup = nullptr;
    };
    struct Buttons {
        engine::Button *toggle, *adventureDown, *adventureUp, *levelDown, *levelUp, *jump,
            *bestDown, *bestUp, *current, *cache, *popupPrev, *popupNext, *popupOpen;
    };
    void Bind(Parts parts, const Buttons& buttons);

    void Open();
    void Close();
    bool IsPanelOpen() const;
    DebugActions& Actions() { return actions_; }
    // The popup the "Open" button opens; none when this build can open no popup.
    std::optional<Constant::UIFormType> PickedPopup() const;
    void ChangePopup(int delta);

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;

  private:
    void Refresh();

    Parts parts_;
    DebugActions actions_;
    std::size_t popup_ = 0;
};

}  // namespace Velmora::scripts::UI
