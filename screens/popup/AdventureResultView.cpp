/*
 * Builds the object tree of an Adventure result popup under a given root and returns pointers to
 * the parts its logic drives. The kind chooses the branches: win or lose decides the title, trophy
 * and buttons, while collection or score decides what the goal area holds. Parts that a kind lacks
 * stay null in the returned view, so its users test a pointer before they follow it.
 */
#include "screens/popup/AdventureResultView.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "screens/adventure/AdventureGoalViews.h"
#include "screens/common/ScaleClip.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

namespace Velmora::scripts::UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::anim::AnimatorController;
using engine::tween::Ease;

const Color kGold = Color::FromRgba8(255, 206, 84);

// With IsCollection this splits the four kinds along two independent lines: CollectionLose gives
// false here and true there.
bool IsWin(AdventureResultKind kind) {
    return kind == AdventureResultKind::ScoreWin || kind == AdventureResultKind::CollectionWin;
}

bool IsCollection(AdventureResultKind kind) {
    return kind == AdventureResultKind::CollectionWin ||
           kind == AdventureResultKind::CollectionLose;
}

}  // namespace

AdventureResultView BuildAdventureResultView(GameObject& root, AdventureResultKind kind) {
    AdventureResultView view;
    const bool win = IsWin(kind);

    // The dim takes every press, so nothing under the popup reacts while it is open.
    GameObject& dim = Build::Stretched(root, "Dim");
    dim.AddComponent<engine::Image>().SetColor(Color(0.04f, 0.02f, 0.12f, 0.72f));

    GameObject& panel = Build::Child(root, "Panel", {880, 1000}, {0, 40});
    Build::Picture(panel, ThemeSprites::UI("panel_popup"));
    GameObject& ribbon = Build::Child(panel, "Header", {780, 170}, {0, 480});
    Build::Picture(ribbon, ThemeSprites::UI("panel_header"));
    Build::Label(Build::Stretched(ribbon, "Title"), win ? "Level Complete" : "Level Failed",
                 {.size = 72});
    Build::Picture(Build::Child(panel, "Trophy", {240, 240}, {0, 250}),
                   ThemeSprites::UI(win ? "trophy" : "trophy_locked"));

    GameObject& goal = Build::Child(panel, "Goal", {760, 260}, {0, -20});
    // The collection test comes first, so a collection win gets the goal list and not the score
    // labels. ScoreWin then takes the second branch and ScoreLose the last.
    if (IsCollection(kind)) {
        view.treasureCollect = &BuildUIGameTreasureCollect(goal);
    } else if (win) {
        view.txtScore1 = &Build::Label(Build::Child(goal, "Score1", {700, 150}, {0, 40}), "0",
                                       {.size = 130, .color = kGold});
        view.txtScore2 = &Build::Label(Build::Child(goal, "Score2", {700, 70}, {0, -80}), "0",
                                       {.size = 52, .color = Build::kPanelText, .shadow = false});
    } else {
        view.scoreTarget = &BuildUIGameScoreTarget(goal);
    }

    GameObject& row = Build::Child(panel, "Buttons", {800, 200}, {0, -360});
    // Both win buttons sit at the same spot in the row, so the popup's logic must leave just one
    // active. It does that through their objects, which are returned beside the buttons.
    if (win) {
        GameObject& next = Build::Child(row, "BtnNext", {520, 170}, {0, 0});
        view.btnNext = &Build::FaceButton(next, "btn_primary", {}, "Next", 60);
        view.objBtnNext = &next;
        GameObject& more = Build::Child(row, "BtnContinue", {520, 170}, {0, 0});
        view.btnContinue = &Build::FaceButton(more, "btn_primary", {}, "Continue", 60);
        view.objBtnContinue = &more;
    } else {
        GameObject& home = Build::Child(row, "BtnHome", {170, 170}, {-290, 0});
        view.btnHome = &Build::FaceButton(home, "btn_round", "icon_home");
        GameObject& retry = Build::Child(row, "BtnRetry", {480, 170}, {100, 0});
        view.btnRetry = &Build::FaceButton(retry, "btn_primary", {}, "Retry", 60);
    }
    // Comes after the row is built, because the animator sits on the root but works on the row's
    // transform.
    view.popupAnimator = &AddShowButtonAnimator(root, row.Transform());
    return view;
}

}  // namespace Velmora::scripts::UI
