/*
 * Builds the home screen's object tree in code and wires it to its logic. BuildUIGameMode lays out
 * the background, logo, card and buttons under the given root, then adds UIGameMode and binds the
 * parts to it. BuildAdventureCard does the same on a smaller scale for the card, whose summary and
 * button it hands back for that last step. Pictures that have to be loaded start disabled.
 */
#include "screens/home/UIGameModeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
#include "screens/home/UIAdventureRedPoint.h"
#include "screens/home/UIAdventureSummary.h"
#include "screens/home/UIGameMode.h"

namespace Velmora::scripts::UI {

namespace {

// What the home screen needs from a built card. Both pointers refer to components on the card's
// object and own nothing.
struct Card {
    UIAdventureSummary* summary = nullptr;
    engine::Button* button = nullptr;
};

// The adventure card: a framed cover with the adventure's title over it, the start label or
// the time left beneath, the download's bar and text in their place, and the red dot.
Card BuildAdventureCard(engine::GameObject& card) {
    // The button sits on the card's own object, so the whole panel takes the tap; the pictures
    // laid over it have raycasts off to let taps through.
    engine::Button& button = Build::FaceButton(card, "panel_popup");

    engine::GameObject& cover = Build::Child(card, "ImgCover", {780, 340}, {0, 40});
    engine::Image& imgCover = Build::Picture(cover, std::nullopt);
    imgCover.SetRaycastTarget(false);
    imgCover.SetEnabled(false);  // until the cover has loaded

    engine::Text& title =
        Build::Label(Build::Child(card, "TxtTitle", {780, 90}, {0, 160}), {}, {.size = 64});

    engine::GameObject& start = Build::Child(card, "ObjStartAdventure", {780, 90}, {0, -185});
    Build::Label(start, "Start Adventure",
                 {.size = 56, .color = Build::kPanelText, .shadow = false});
    // Hidden by hand because UIAdventureSummary::Bind hides only the time left and the progress;
    // UpdateAdventure shows this label for a challenge not begun.
    start.SetActive(false);

    // Placed exactly where the start label is, since a challenge shows one or the other depending
    // on whether it has started.
    engine::GameObject& remain = Build::Child(card, "RemainTime", {780, 90}, {0, -185});
    engine::Text& txtRemain =
        Build::Label(remain, {}, {.size = 52, .color = Build::kPanelText, .shadow = false});

    engine::GameObject& progress = Build::Child(card, "DownloadProgress", {780, 120}, {0, -175});
    engine::Text& txtDownload =
        Build::Label(Build::Child(progress, "Txt", {780, 60}, {0, 30}), {},
                     {.size = 44, .color = Build::kPanelText, .shadow = false});
    engine::GameObject& bar = Build::Child(progress, "Slider", {700, 36}, {0, -30});
    Build::Picture(bar, ThemeSprites::UI("slider_track")).SetRaycastTarget(false);
    engine::GameObject& fillArea = Build::Stretched(bar, "FillArea");
    engine::GameObject& fill = Build::Stretched(fillArea, "Fill");
    Build::Picture(fill, ThemeSprites::UI("slider_fill")).SetRaycastTarget(false);
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider shows its value through this rectangle, so the fill must exist before it is
    // handed over.
    slider.SetFillRect(&fill.Transform());

    // The component goes on the badge and switches the child dot, so hiding the dot leaves the
    // component's own object active. Read as an offset from the card's centre, 390 plus half of 80
    // is 430, half the card's width of 860, which puts the dot flush in the corner.
    engine::GameObject& badge = Build::Child(card, "RedPoint", {80, 80}, {390, 220});
    engine::GameObject& dot = Build::Child(badge, "Dot", {80, 80});
    Build::Picture(dot, ThemeSprites::UI("red_dot")).SetRaycastTarget(false);
    badge.AddComponent<UIAdventureRedPoint>().Bind(dot);

    auto& summary = card.AddComponent<UIAdventureSummary>();
    // Bind comes after all the parts exist, and it sets the card's first state: the bar at zero,
    // with progress and time hidden.
    summary.Bind({.imgCover = &imgCover,
                  .txtTitle = &title,
                  .objStartAdventure = &start,
                  .objDownloadProgress = &progress,
                  .txtDownload = &txtDownload,
                  .sliderDownload = &slider,
                  .objRemainTime = &remain,
                  .txtRemainTime = &txtRemain});
    return {&summary, &button};
}

}  // namespace

UIGameMode& BuildUIGameMode(engine::GameObject& root) {
    engine::GameObject& background = Build::Stretched(root, "ImgBg");
    auto& picture = background.AddComponent<engine::Image>();
    picture.SetRaycastTarget(false);
    picture.SetEnabled(false);  // until the home picture has loaded

    // Read as centre offsets, the logo ends at 560 - 245 = 315 and the card begins at -10 + 260 =
    // 250, which leaves 65 units between them.
    engine::GameObject& logo = Build::Child(root, "Logo", {920, 490}, {0, 560});
    Build::Picture(logo, ThemeSprites::UI("logo")).SetRaycastTarget(false);

    // The adventure card's place between the title and the Classic button.
    engine::GameObject& adventure = Build::Child(root, "Adventure", {860, 520}, {0, -10});
    const Card card = BuildAdventureCard(adventure);

    engine::GameObject& classic = Build::Child(root, "BtnClassic", {680, 210}, {0, -470});
    engine::Button& btnClassic = Build::FaceButton(classic, "btn_primary", {}, "Classic", 72);

    engine::GameObject& theme = Build::Child(root, "BtnTheme", {170, 170}, {420, 850});
    engine::Button& btnTheme = Build::FaceButton(theme, "btn_round", "icon_theme");

    // Added last, when every part it is bound to has been built; Bind also attaches the click
    // handlers, so it has to run before the form opens.
    auto& home = root.AddComponent<UIGameMode>();
    home.Bind({.imgBackground = &picture,
               .objAdventure = &adventure,
               .adventureSummary = card.summary,
               .btnAdventure = card.button,
               .btnClassic = &btnClassic,
               .btnTheme = &btnTheme});
    return home;
}

}  // namespace Velmora::scripts::UI
