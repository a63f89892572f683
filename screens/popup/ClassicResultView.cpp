/*
 * Builds the object tree of a Classic result popup, in a plain or a new-record form, and returns
 * pointers to the parts its logic drives. Two separate animators come out of it, one on the header
 * picture and one on the root for the button row. The score labels start as "0" and the fireworks
 * start inactive, so the popup's logic has to fill and start them after the build.
 */
#include "screens/popup/ClassicResultView.h"

#include "engine/anim/AnimatorController.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/KeyframeCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "screens/common/ScaleClip.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"

namespace Velmora::scripts::UI {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::tween::Ease;
using engine::tween::KeyframeCurve;

const Color kGold = Color::FromRgba8(255, 206, 84);

// The header picture pops in on "Show"; the record popup's one swings a little longer.
engine::Animator& AddHeaderAnimator(engine::GameObject& header) {
    engine::RectTransform& rect = header.Transform();
    AnimatorController controller;
    // The two transitions differ only in "newbest", so one "Show" trigger matches exactly one of
    // them, and the bool has to be set before the trigger. Idle's single key keeps the picture at
    // scale 0. With key times read as shares of the clip's length, both pops peak at the same
    // moment: 0.7 of 0.45 s and 0.45 of 0.7 s are each 0.315 s. The record clip then dips to 0.95
    // before it settles at 1.
    controller.AddBool("newbest")
        .AddTrigger("Show")
        .AddState("Idle", ScaleClip(rect, 0, {{0, 0.0f}}))
        .AddState("Show", ScaleClip(rect, 0.45, {{0, 0.0f, Ease::OutBack}, {0.7, 1.1f}, {1, 1.0f}}))
        .AddState(
            "ShowNewBest",
            ScaleClip(rect, 0.7, {{0, 0.0f, Ease::OutBack}, {0.45, 1.2f}, {0.7, 0.95f}, {1, 1.0f}}))
        .AddTransition({.to = "ShowNewBest",
                        .when = {engine::anim::Trigger("Show"), engine::anim::IsTrue("newbest")},
                        .toSelf = true})
        .AddTransition({.to = "Show",
                        .when = {engine::anim::Trigger("Show"), engine::anim::IsFalse("newbest")},
                        .toSelf = true});
    // The controller is moved into the animator, so it must not be used here afterwards.
    return header.AddComponent<engine::Animator>(std::move(controller));
}

}  // namespace

// newRecord swaps the ribbon, the header picture and the score's colour and adds the fireworks;
// the panel, the best line and the buttons are the same in both forms. Each call adds a whole tree
// and a root animator, so a root is meant to be filled once.
ClassicResultView BuildClassicResultView(engine::GameObject& root, bool newRecord) {
    ClassicResultView view;

    // The dim takes every press, so nothing under the popup reacts while it is open.
    engine::GameObject& dim = Build::Stretched(root, "Dim");
    dim.AddComponent<engine::Image>().SetColor(Color(0.04f, 0.02f, 0.12f, 0.72f));

    engine::GameObject& panel = Build::Child(root, "Panel", {880, 1040}, {0, 40});
    Build::Picture(panel, ThemeSprites::UI("panel_popup"));

    engine::GameObject& ribbon = Build::Child(panel, "Header", {780, 170}, {0, 500});
    Build::Picture(ribbon, ThemeSprites::UI(newRecord ? "ribbon_new_best" : "panel_header"));
    // The record ribbon carries its own lettering; the plain header gets its title as text.
    if (!newRecord) Build::Label(Build::Stretched(ribbon, "Title"), "Game Over", {.size = 78});

    engine::GameObject& header = Build::Child(panel, "HeaderPicture", {260, 260}, {0, 250});
    Build::Picture(header, ThemeSprites::UI(newRecord ? "crown" : "trophy"));
    // The animated object is the picture, not the ribbon, although the ribbon's object is the one
    // named "Header".
    view.spineAnimator = &AddHeaderAnimator(header);

    Build::Label(Build::Child(panel, "ScoreTitle", {700, 70}, {0, 80}), "Score",
                 {.size = 52, .color = Build::kPanelText, .shadow = false});
    view.txtScore = &Build::Label(Build::Child(panel, "Score", {760, 170}, {0, -30}), "0",
                                  {.size = 150, .color = newRecord ? kGold : Build::kPanelText});
    engine::GameObject& best = Build::Child(panel, "Best", {700, 90}, {0, -170});
    Build::Picture(Build::Child(best, "Crown", {72, 72}, {-170, 0}), ThemeSprites::UI("crown"));
    // Left alignment keeps the number starting at the same place beside the crown, however many
    // digits it has.
    view.txtBestScore =
        &Build::Label(Build::Child(best, "BestScore", {360, 90}, {40, 0}), "0",
                      {.size = 64, .color = kGold, .alignment = engine::TextAnchor::MiddleLeft});

    engine::GameObject& row = Build::Child(panel, "Buttons", {800, 200}, {0, -380});
    view.objBtn = &row;
    engine::GameObject& home = Build::Child(row, "BtnHome", {170, 170}, {-290, 0});
    view.btnHome = &Build::FaceButton(home, "btn_round", "icon_home");
    engine::GameObject& play = Build::Child(row, "BtnPlay", {480, 170}, {100, 0});
    view.btnPlay = &Build::FaceButton(play, "btn_primary", {}, "Play Again", 60);
    // The animator gets the row's transform, so both buttons grow together as its children.
    view.popupAnimator = &AddShowButtonAnimator(root, row.Transform());

    if (newRecord) {
        engine::GameObject& fireworks = Build::Child(root, "Fireworks", {1000, 900}, {0, 300});
        auto& sparks = fireworks.AddComponent<engine::ParticleGraphic>(
            engine::particles::presets::Fireworks({900, 700}));
        sparks.SetAtlas(ThemeSprites::MainAtlas());
        fireworks.SetActive(false);
        // The view gets the object and not the particle component, because activating the object
        // is what shows the effect.
        view.fireworksParticleSystem = &fireworks;
    }
    return view;
}

}  // namespace Velmora::scripts::UI
