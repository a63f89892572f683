#pragma once

#include "app_shell/framework_ext/UGuiForm.h"
#include "screens/popup/UIPop.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The home screen: the theme's home picture and title, the Classic button (a Classic game,
// the saved one when there is one) and the theme button (the theme picker over the screen).
// The adventure card has its place on the screen and shows only while Adventure is unlocked;
// InitAdventure is where it is filled each time the screen opens.
class UIGameMode final
    : public UIPopButtons<REDivu::GFExtend::UGuiFormT<REDivu::GFExtend::UGuiFormData>> {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIGameMode.prefab";
    static void RegisterForm(GameFramework::UIManager& ui);

    struct Parts {
        engine::Image* imgBackground = nullptr;
        // The adventure card's object; hidden until the card shows.
        engine::GameObject* objAdventure = nullptr;
        engine::Button* btnClassic = nullptr;
        engine::Button* btnTheme = nullptr;
    };
    // Set by the view factory before the first open.
    void Bind(Parts parts);

    // The Classic button: the Classic screen opens (it resumes a saved game) and home closes
    // at once.
    void PlayClassicGame();
    // The theme button: the theme picker opens over the home screen.
    void OpenThemeSetting();
    // The adventure card at each opening: hidden while Adventure is locked.
    void InitAdventure();

    bool FadeInOnOpen() const override { return false; }
    engine::GameObject* AdventureCard() const { return parts_.objAdventure; }

    ~UIGameMode() override { *alive_ = false; }

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnOpen(const GameFramework::UserData& userData) override;

  private:
    void LoadBackground();

    Parts parts_;
    // The home picture arrives after the call; a form gone by then is left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::scripts::UI
