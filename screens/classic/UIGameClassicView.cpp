/*
 * Builds the Classic screen's object tree under the given root, then attaches the UIGameClassic
 * component and hands it the finished widgets. The tree comes first because Bind and BindClassic
 * take pointers to widgets that must already exist. Scores and the play area hang under Content,
 * while the pops, the record banner and the top bar are its siblings, so shaking Content leaves
 * those still.
 */
#include "screens/classic/UIGameClassicView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "screens/classic/UIGameClassic.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
#include "screens/effects/EffectTemplates.h"
#include "screens/effects/ScoreBanners.h"
#include "screens/game/PlayAreaView.h"

#include <stdexcept>

namespace Velmora::scripts::UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kGold = Color::FromRgba8(255, 206, 84);

// The object's size also sets the icon's: FaceButton takes 0.55 of the shorter side, so 150 gives
// an 82.5 unit glyph.
engine::Button& RoundButton(GameObject& parent, const char* name, const char* icon,
                            Vector2 position) {
    GameObject& object = Build::Child(parent, name, {150, 150}, position);
    return Build::FaceButton(object, "btn_round", icon);
}

}  // namespace

UIGameClassic& BuildUIGameClassic(GameObject& root, const GameScreenServices& services) {
    // Checked before any child is created, so a throw leaves the root as it was. The pool is
    // dereferenced below; the context maker is passed on through Bind.
    if (!services.ViewPool || !services.MakeGameContext)
        throw std::invalid_argument(
            "UIGameClassic - the view pool and the game context are needed");

    // No background of its own: the theme's picture lies behind every screen.

    // Everything that shakes with a big combo.
    GameObject& content = Build::Stretched(root, "Content");

    // Child positions count from the parent's centre. The crown spans x -150 to -70 and the score
    // text -70 to 190, so the two meet without overlapping.
    GameObject& best = Build::Child(content, "Best", {420, 90}, {0, 850});
    Build::Picture(Build::Child(best, "Crown", {80, 80}, {-110, 0}), ThemeSprites::UI("crown"));
    engine::Text& bestScore =
        Build::Label(Build::Child(best, "BestScore", {260, 90}, {60, 0}), "0",
                     {.size = 60, .color = kGold, .alignment = engine::TextAnchor::MiddleLeft});

    GameObject& scoreObject = Build::Child(content, "Score", {760, 170}, {0, 700});
    GameObject& shineObject = Build::Stretched(scoreObject, "ScoreShine");
    GameUIScoreShine& shine = BuildGameUIScoreShine(shineObject);
    engine::Text& score = Build::Label(Build::Stretched(scoreObject, "Text"), "0", {.size = 132});

    const PlayArea area = BuildPlayArea(content, *services.ViewPool, 100, -650);

    GameObject& pops = Build::Stretched(root, "PopScoreContainer");

    GameObject& bannerObject = Build::Child(root, "UINewRecord", {900, 260}, {0, 470});
    GameUINewBest& newBest = BuildGameUINewBest(bannerObject);
    // The banner is built in full but starts inactive; the screen reaches it through the uiNewBest
    // pointer.
    bannerObject.SetActive(false);

    GameObject& topBar = Build::Stretched(root, "TopBar");
    engine::Button& settings = RoundButton(topBar, "BtnSettings", "icon_settings", {-430, 850});

    auto& screen = root.AddComponent<UIGameClassic>();
    auto parts = MakePlayParts<UIGameClassic::Parts>(area, *services.ViewPool, pops);
    screen.Bind(std::move(parts), services);
    // These are plain pointers into the tree under root, so they are good only while those objects
    // live.
    screen.BindClassic({.txtScore = &score,
                        .txtBestScore = &bestScore,
                        .uiNewBest = &newBest,
                        .uiScoreShine = &shine,
                        .btnSettings = &settings});
    return screen;
}

}  // namespace Velmora::scripts::UI
