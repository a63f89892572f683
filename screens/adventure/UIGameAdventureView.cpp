/*
 * Assembles the Adventure screen on a given root object: goal panel, play area, effect layers,
 * banner and top bar. Root children are created from back to front, so the order of the Build
 * calls decides what covers what. Only when these objects exist is the UIGameAdventure component
 * added to the root and handed pointers to them, first through Bind for the shared play parts,
 * then through BindAdventure for the goals and buttons. The helpers above the builder produce the
 * banner, its animator and the round buttons.
 */
#include "screens/adventure/UIGameAdventureView.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "screens/adventure/AdventureGoalViews.h"
#include "screens/adventure/UIGameAdventure.h"
#include "screens/adventure/UIGameScoreTarget.h"
#include "screens/adventure/UIGameTargetShow.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/common/ScaleClip.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
#include "screens/effects/EffectTemplates.h"
#include "screens/game/PlayAreaView.h"

#include <stdexcept>

namespace Velmora::scripts::UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::anim::AnimatorController;
using engine::tween::Ease;

const Color kGold = Color::FromRgba8(255, 206, 84);

engine::Button& RoundButton(GameObject& parent, const char* name, const char* icon,
                            Vector2 position) {
    GameObject& object = Build::Child(parent, name, {150, 150}, position);
    return Build::FaceButton(object, "btn_round", icon);
}

// "show": the banner pops in; back to false: it shrinks away.
engine::Animator& AddBannerAnimator(GameObject& banner) {
    engine::RectTransform& rect = banner.Transform();
    AnimatorController controller;
    // Show's transition names no source state, so the banner can reopen from Hidden or from Close.
    // toSelf = false matters because the bool stays true while the banner is up; without it the
    // pop-in could keep restarting. Close is reached only from Show, so a banner that was never
    // opened doesn't play the shrink.
    controller.AddBool(UIGameTargetShow::ShowBool)
        .AddState("Hidden", ScaleClip(rect, 0, {{0, 0.0F}}))
        .AddState("Show",
                  ScaleClip(rect, 0.35, {{0, 0.0F, Ease::OutBack}, {0.7, 1.08F}, {1, 1.0F}}))
        .AddState("Close", ScaleClip(rect, UIGameTargetShow::CloseSeconds,
                                     {{0, 1.0F, Ease::InQuad}, {1, 0.0F}}))
        .AddTransition({.to = "Show",
                        .when = {engine::anim::IsTrue(UIGameTargetShow::ShowBool)},
                        .toSelf = false})
        .AddTransition({.from = "Show",
                        .to = "Close",
                        .when = {engine::anim::IsFalse(UIGameTargetShow::ShowBool)}});
    return banner.AddComponent<engine::Animator>(std::move(controller));
}

// Shared by the banner's own label and the copy that flies out of it, so that both look the same
// when one takes over from the other.
engine::Text& BannerScoreLabel(GameObject& object, std::string text) {
    return Build::Label(object, std::move(text), {.size = 120, .color = kGold});
}

UIGameTargetShow& BuildBanner(GameObject& parent, GameObject& flyContainer) {
    GameObject& banner = Build::Child(parent, "UIGameTargetShow", {900, 520}, {0, 100});
    Build::Picture(banner, ThemeSprites::UI("panel_popup"));
    GameObject& header = Build::Child(banner, "Header", {760, 150}, {0, 220});
    Build::Picture(header, ThemeSprites::UI("panel_header"));
    Build::Label(Build::Stretched(header, "Title"), "Target", {.size = 72});

    // The score and the treasure row sit at the same position, so they would overlap if both were
    // active.
    GameObject& score = Build::Child(banner, "ScoreTarget", {600, 160}, {0, -20});
    engine::Text& scoreText = BannerScoreLabel(score, "0");
    GameObject& row = Build::Child(banner, "TreasureCollect", {820, 200}, {0, -20});
    UIGameTreasureCollect& collect = BuildUIGameTreasureCollect(row);

    auto& show = banner.AddComponent<UIGameTargetShow>();
    // The pointers refer to scene objects, not to locals of this function. scoreCopy captures
    // nothing, so it can be called long after this function has returned.
    show.Bind({.collect = &collect,
               .objScoreTarget = &score,
               .txtScoreTarget = &scoreText,
               .animator = &AddBannerAnimator(banner),
               .targetFlyContainer = &flyContainer,
               .scoreCopy = [](GameObject& copy, const std::string& text) {
                   // Same size as the ScoreTarget object above; change both together, or the
                   // number jumps when the copy replaces it.
                   copy.Transform().SetSizeDelta({600, 160});
                   BannerScoreLabel(copy, text);
               }});
    // Switched off only after the parts and the animator are in place; the banner stays out of
    // sight until something activates it.
    banner.SetActive(false);
    return show;
}

}  // namespace

UIGameAdventure& BuildUIGameAdventure(GameObject& root, const GameScreenServices& services) {
    // Checked before any child is created, so a throw leaves the root as it was. ViewPool is
    // dereferenced further down, while MakeGameContext is only passed on with the services.
    if (!services.ViewPool || !services.MakeGameContext)
        throw std::invalid_argument(
            "UIGameAdventure - the view pool and the game context are needed");

    GameObject& content = Build::Stretched(root, "Content");

    GameObject& goals = Build::Child(content, "Goals", {900, 260}, {0, 690});
    Build::Picture(goals, ThemeSprites::UI("panel_inner"));
    // Both goal widgets stretch over the same panel, so a level should have just one of them
    // visible.
    GameObject& scoreObject = Build::Stretched(goals, "UIGameScoreTarget");
    UIGameScoreTarget& scoreTarget = BuildUIGameScoreTarget(scoreObject);
    GameObject& collectObject = Build::Stretched(goals, "UIGameTreasureCollect");
    UIGameTreasureCollect& treasureCollect = BuildUIGameTreasureCollect(collectObject);

    const PlayArea area = BuildPlayArea(content, *services.ViewPool, 60, -680);

    // These layers come after Content, which puts score pops and flying treasures over the board.
    GameObject& pops = Build::Stretched(root, "PopScoreContainer");
    GameObject& effects = Build::Stretched(root, "TreasureCollectEffectContainer");
    GameObject& flyContainer = Build::Stretched(root, "TargetFlyContainer");
    // BuildBanner needs the fly container, so the container has to be created first and starts out
    // beneath the banner.
    UIGameTargetShow& banner = BuildBanner(root, flyContainer);
    // The goals fly over the banner they leave.
    flyContainer.SetSiblingIndex(banner.GetGameObject().GetSiblingIndex());

    // Created after the banner, so the back and replay buttons stay above it.
    GameObject& topBar = Build::Stretched(root, "TopBar");
    engine::Button& back = RoundButton(topBar, "BtnBack", "icon_back", {-430, 880});
    engine::Button& replay = RoundButton(topBar, "BtnReplay", "icon_replay", {430, 880});
    engine::Text& level =
        Build::Label(Build::Child(topBar, "Level", {500, 90}, {0, 880}), "Level 1", {.size = 64});

    auto& screen = root.AddComponent<UIGameAdventure>();
    auto parts = MakePlayParts<UIGameAdventure::Parts>(area, *services.ViewPool, pops);
    screen.Bind(std::move(parts), services);
    screen.BindAdventure({.scoreTarget = &scoreTarget,
                          .treasureCollect = &treasureCollect,
                          .targetShow = &banner,
                          .effectContainer = &effects,
                          .txtLevel = &level,
                          .btnBack = &back,
                          .btnReplay = &replay},
                         services);
    return screen;
}

}  // namespace Velmora::scripts::UI
