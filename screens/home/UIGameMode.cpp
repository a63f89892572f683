#include "screens/home/UIGameMode.h"

#include "app_shell/account/AccountComponent.h"
#include "app_shell/constant/UIFormType.h"
#include "app_shell/entry/GameEntry.h"
#include "app_shell/theme/ThemeComponent.h"
#include "app_shell/ui/UIManagerComponent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "screens/common/PictureLoad.h"
#include "screens/home/UIGameModeView.h"

#include <fmt/format.h>

#include <utility>

namespace Velmora::scripts::UI {

void UIGameMode::RegisterForm(GameFramework::UIManager& ui) {
    ui.RegisterUIFormFactory(AssetName,
                             [](engine::GameObject& root) -> GameFramework::UIFormLogic& {
                                 return BuildUIGameMode(root);
                             });
}

void UIGameMode::Bind(Parts parts) {
    parts_ = parts;
    if (parts_.btnClassic) BindButton(*parts_.btnClassic, [this] { PlayClassicGame(); });
    if (parts_.btnTheme) BindButton(*parts_.btnTheme, [this] { OpenThemeSetting(); });
}

void UIGameMode::OnInit(const GameFramework::UserData& userData) {
    UIPopButtons::OnInit(userData);
    if (parts_.objAdventure) parts_.objAdventure->SetActive(false);
    LoadBackground();
}

void UIGameMode::OnOpen(const GameFramework::UserData& userData) {
    UIPopButtons::OnOpen(userData);
    InitAdventure();
}

void UIGameMode::InitAdventure() {
    engine::GameObject* card = parts_.objAdventure;
    if (card == nullptr) return;
    const bool unlocked =
        GameEntry::Account != nullptr && GameEntry::Account->IsAdventureUnlocked();
    card->SetActive(unlocked);
}

void UIGameMode::PlayClassicGame() {
    FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager;
    if (forms == nullptr) return;
    forms->StartClassicGame();
    Close(true);
}

void UIGameMode::OpenThemeSetting() {
    if (FrameworkComponents::UIManagerComponent* forms = GameEntry::UIManager)
        static_cast<void>(forms->OpenUIForm(Constant::UIFormType::UIThemeSettings));
}

void UIGameMode::LoadBackground() {
    // Made once per form: a new theme starts the game again, which builds its screens anew.
    // Without its own picture home shows the theme's background behind every screen.
    if (parts_.imgBackground == nullptr || GameEntry::ThemeManager == nullptr) return;
    LoadPicture(fmt::format("Assets/Velmora/Theme_{0}/Backgrounds/bg_home.png",
                            GameEntry::ThemeManager->ThemeId()),
                alive_, [image = parts_.imgBackground](engine::Sprite sprite) {
                    image->SetSprite(std::move(sprite));
                    image->SetEnabled(true);
                });
}

}  // namespace Velmora::scripts::UI
