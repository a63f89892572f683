#pragma once

#include "engine/core/CallbackList.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/popup/UIPop.h"
#include "screens/popup/UISettingFormData.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Toggle;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

// The settings popup of the game screens: the music and sound switches (each takes effect
// at once and is stored), home (only once Adventure is open), replay and the way to the more
// settings. The back key closes it.
class UISettings final : public UIPopWindow<UISettingFormData> {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UISettings.prefab";
    static constexpr const char* HomeAdScene = "goHome";
    // The background's bottom inset with and without the home button.
    static constexpr float HoleBgInsetWithHome = -23.0F;
    static constexpr float HoleBgInsetWithoutHome = 136.0F;

    // What the popup asks of the game; an empty member uses the running game's.
    struct Services {
        std::function<bool()> musicMuted;
        std::function<void(bool)> setMusicMuted;
        std::function<bool()> soundMuted;
        std::function<void(bool)> setSoundMuted;
        std::function<bool()> adventureUnlocked;
        std::function<void()> goHome;
        std::function<void()> openMoreSettings;
        GameLogic::ISoundManager* closeSound = nullptr;
    };

    struct View {
        engine::Toggle* musicToggle = nullptr;
        engine::Toggle* soundToggle = nullptr;
        engine::GameObject* btnHome = nullptr;
        engine::RectTransform* holeBg = nullptr;
        // Every button with the name it passes ("home", "replay", "btnMoreSettings", "close").
        std::vector<std::pair<engine::Button*, const char*>> buttons;
    };

    static void RegisterForm(GameFramework::UIManager& ui);
    // `services` (tests) replace the running game's.
    static void RegisterForm(GameFramework::UIManager& ui, Services services);

    explicit UISettings(Services services);
    void BindView(View view);

    bool CanCloseByBackKey() const override { return true; }

    void UpdateBtnHomeState();
    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);
    void ButtonClickHandler(std::string_view buttonName);
    void OpenMoreSettings();

  protected:
    void OnOpen(const GameFramework::UserData& userData) override;

  private:
    Services services_;
    View view_;
    std::vector<engine::CallbackList<bool>::Handle> toggles_;
};

}  // namespace Velmora::scripts::UI
