#pragma once

#include "app_shell/adventure/AdventureChallengeInfo.h"
#include "app_shell/framework_ext/UGuiForm.h"
#include "engine/async/CancellationToken.h"
#include "screens/home/AdventureResourceState.h"
#include "screens/popup/UIPop.h"

#include <memory>
#include <optional>

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace GameFramework {
class UIManager;
}

namespace Velmora::scripts::UI {

class UIAdventureSummary;

// The home screen: the theme's home picture and title, the Classic button (a Classic game,
// the saved one when there is one), the theme button (the theme picker over the screen) and,
// while Adventure is unlocked, the card of the current adventure challenge: a tap downloads
// its level pack when needed and opens the adventure map, starting the challenge's 168-hour
// clock on the first visit; a challenge that has run out gives way to the next adventure.
class UIGameMode final
    : public UIPopButtons<REDivu::GFExtend::UGuiFormT<REDivu::GFExtend::UGuiFormData>> {
  public:
    static constexpr const char* AssetName = "Assets/Velmora/UI/UIForms/UIGameMode.prefab";
    static void RegisterForm(GameFramework::UIManager& ui);

    struct Parts {
        engine::Image* imgBackground = nullptr;
        // The adventure card's object; hidden until the card shows.
        engine::GameObject* objAdventure = nullptr;
        UIAdventureSummary* adventureSummary = nullptr;
        engine::Button* btnAdventure = nullptr;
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
    // The adventure card at each opening: hidden while Adventure is locked; otherwise the
    // stored challenge, or the next adventure's when the stored one has run out.
    void InitAdventure();
    // The card's button.
    void BtnAdventureClickHandler();
    // Once a second while the challenge runs; at zero the card moves to the next adventure.
    void UpdateAdventureCountDown();

    AdventureResourceState ResourceState() const { return state_; }
    const std::optional<FrameworkComponents::AdventureChallengeInfo>& CurrentRecord() const {
        return record_;
    }
    bool FadeInOnOpen() const override { return false; }
    engine::GameObject* AdventureCard() const { return parts_.objAdventure; }
    UIAdventureSummary* AdventureSummary() const { return parts_.adventureSummary; }

    ~UIGameMode() override { *alive_ = false; }

  protected:
    void OnInit(const GameFramework::UserData& userData) override;
    void OnOpen(const GameFramework::UserData& userData) override;
    void OnClose(bool isShutdown, const GameFramework::UserData& userData) override;

  private:
    void LoadBackground();
    void UpdateAdventure(std::optional<FrameworkComponents::AdventureChallengeInfo> record);
    std::optional<FrameworkComponents::AdventureChallengeInfo> RefreshNextAdventure();
    void ShowAdventure();
    void CheckResourceReady();
    void StartAdventureCountDown();
    void StopAdventureCountDown();
    void StartDownloadAdventureResource();
    void OpenAdventureView();
    // A callback of this opening: false once home has closed or reopened since.
    std::function<bool()> StillShowing() const;

    Parts parts_;
    AdventureResourceState state_ = AdventureResourceState::Unknown;
    std::optional<FrameworkComponents::AdventureChallengeInfo> record_;
    engine::CancellationSource countDown_;
    int opening_ = 0;
    // The home picture and the content service answer after the call; a form gone by then is
    // left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Velmora::scripts::UI
