#include "screens/home/UIGameModeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
#include "screens/home/UIGameMode.h"

namespace Velmora::scripts::UI {

UIGameMode& BuildUIGameMode(engine::GameObject& root) {
    engine::GameObject& background = Build::Stretched(root, "ImgBg");
    auto& picture = background.AddComponent<engine::Image>();
    picture.SetRaycastTarget(false);
    picture.SetEnabled(false);  // until the home picture has loaded

    engine::GameObject& logo = Build::Child(root, "Logo", {920, 490}, {0, 560});
    Build::Picture(logo, ThemeSprites::UI("logo")).SetRaycastTarget(false);

    // The adventure card's place between the title and the Classic button.
    engine::GameObject& adventure = Build::Child(root, "Adventure", {860, 520}, {0, -10});

    engine::GameObject& classic = Build::Child(root, "BtnClassic", {680, 210}, {0, -470});
    engine::Button& btnClassic = Build::FaceButton(classic, "btn_primary", {}, "Classic", 72);

    engine::GameObject& theme = Build::Child(root, "BtnTheme", {170, 170}, {420, 850});
    engine::Button& btnTheme = Build::FaceButton(theme, "btn_round", "icon_theme");

    auto& home = root.AddComponent<UIGameMode>();
    home.Bind({.imgBackground = &picture,
               .objAdventure = &adventure,
               .btnClassic = &btnClassic,
               .btnTheme = &btnTheme});
    return home;
}

}  // namespace Velmora::scripts::UI
