/*
 * Builds the goal widgets as object trees in code: a builder adds children and components under
 * the root it is given, hands them to the widget through Bind and returns that widget, ready to be
 * filled. The row builder makes no goals itself; it passes on a callback to the goal builder, so
 * goals made through it share one look. Pictures that depend on the item are built without a
 * sprite and get theirs later. The two animator helpers take their trigger and state names from
 * the widget classes, which keeps both sides in step.
 */
#include "screens/adventure/AdventureGoalViews.h"

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "screens/adventure/GameTreasureCollectTarget.h"
#include "screens/adventure/TreasureCollectEffect.h"
#include "screens/adventure/UIGameScoreTarget.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/adventure/UIGouItem.h"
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

// Idle, and a short pulse on "flash" from any state.
engine::Animator& AddFlashAnimator(GameObject& root, engine::RectTransform& icon) {
    AnimatorController controller;
    // The clip scales the icon and not the root, whose scale FlyTo reads as the landing size.
    // Because Flash may re-enter itself, a treasure landing during a pulse starts the pulse again.
    // The peak of 1.3 lies at 0.4 of the 0.3 second clip, 0.12 seconds in.
    controller.AddTrigger(GameTreasureCollectTarget::FlashTrigger)
        .AddState("Idle", ScaleClip(icon, 0, {{0, 1.0F}}))
        .AddState("Flash", ScaleClip(icon, 0.3, {{0, 1.0F, Ease::OutQuad}, {0.4, 1.3F}, {1, 1.0F}}))
        .AddTransition({.to = "Flash",
                        .when = {engine::anim::Trigger(GameTreasureCollectTarget::FlashTrigger)},
                        .toSelf = true})
        .AddTransition({.from = "Flash", .to = "Idle", .atEnd = true});
    return root.AddComponent<engine::Animator>(std::move(controller));
}

engine::Animator& AddTickAnimator(GameObject& tick) {
    AnimatorController controller;
    // There is no trigger and no transition here, so the pop runs only when ItemGouState is played
    // by name. It grows from nothing past full size, to 1.2 at 0.28 of its 0.4 seconds, and
    // settles at 1.
    controller.AddState("Idle", ScaleClip(tick.Transform(), 0, {{0, 1.0F}}))
        .AddState(
            UIGouItem::ItemGouState,
            ScaleClip(tick.Transform(), 0.4, {{0, 0.0F, Ease::OutBack}, {0.7, 1.2F}, {1, 1.0F}}));
    return tick.AddComponent<engine::Animator>(std::move(controller));
}

}  // namespace

GameTreasureCollectTarget& BuildGameTreasureCollectTarget(GameObject& root) {
    // A root that already has a width keeps its size; the default is for one created without any.
    if (root.Transform().SizeDelta().x <= 0) root.Transform().SetSizeDelta({150, 170});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    GameObject& iconObject = Build::Child(root, "Icon", {128, 128}, {0, 14});
    engine::Image& icon = Build::Picture(iconObject, std::nullopt);
    // Two nested objects hide the number for different reasons: the plate follows SetShowNumber,
    // while this outer object is switched off by ShowEnough. The number is seen only while both
    // are active.
    GameObject& textObject = Build::Child(root, "Number", {96, 64}, {42, -52});
    GameObject& plate = Build::Stretched(textObject, "Plate");
    Build::Picture(plate, ThemeSprites::Main("combo_plate"));
    engine::Text& number =
        Build::Label(Build::Stretched(plate, "Text"), "0", {.size = 44, .color = kGold});
    GameObject& tickObject = Build::Child(root, "Gou", {84, 84}, {42, -48});
    Build::Picture(tickObject, ThemeSprites::UI("tick"));
    auto& tick = tickObject.AddComponent<UIGouItem>();
    tick.Bind(&AddTickAnimator(tickObject));
    // Hidden until the goal is met; it sits almost exactly where the number does and takes its
    // place.
    tickObject.SetActive(false);

    auto& goal = root.AddComponent<GameTreasureCollectTarget>();
    // The animator lives on the root although its clips move the icon, and numberObject is the
    // plate, so hiding the number hides its background too.
    goal.Bind({.imgTreasure = &icon,
               .txtNumber = &number,
               .numberObject = &plate,
               .objText = &textObject,
               .gouItem = &tick,
               .animator = &AddFlashAnimator(root, iconObject.Transform()),
               .canvasGroup = &group});
    return goal;
}

UIGameTreasureCollect& BuildUIGameTreasureCollect(GameObject& root) {
    GameObject& container = Build::Stretched(root, "TargetContainer");
    auto& row = container.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(36);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto& collect = root.AddComponent<UIGameTreasureCollect>();
    // The callback captures nothing, so it stays valid however long the row keeps it.
    collect.Bind(container, [](GameObject& goalRoot) -> GameTreasureCollectTarget& {
        return BuildGameTreasureCollectTarget(goalRoot);
    });
    return collect;
}

TreasureCollectEffect& BuildTreasureCollectEffect(GameObject& root) {
    root.Transform().SetSizeDelta({128, 128});
    engine::Image& icon = Build::Picture(root, std::nullopt);
    // The icon flies over other widgets and must not catch touches meant for them.
    icon.SetRaycastTarget(false);
    auto& effect = root.AddComponent<TreasureCollectEffect>();
    effect.Bind(&icon);
    // A new icon starts inactive, the same state OnRelease leaves it in; Show is what activates
    // it.
    root.SetActive(false);
    return effect;
}

UIGameScoreTarget& BuildUIGameScoreTarget(GameObject& root) {
    GameObject& texts = Build::Stretched(root, "TextGroup");
    Build::Label(Build::Child(texts, "TargetTitle", {300, 60}, {-160, 75}), "Target",
                 {.size = 44, .alignment = engine::TextAnchor::MiddleRight});
    engine::Text& target =
        Build::Label(Build::Child(texts, "TargetScore", {300, 70}, {160, 75}), "0",
                     {.size = 60, .color = kGold, .alignment = engine::TextAnchor::MiddleLeft});
    engine::Text& current =
        Build::Label(Build::Child(texts, "CurrentScore", {400, 100}, {0, -80}), "0", {.size = 84});

    // The bar hangs from the root and not from TextGroup, so switching off objTextGroup hides the
    // title and both scores but leaves the bar.
    GameObject& bar = Build::Child(root, "Slider", {640, 44}, {0, -10});
    Build::Picture(bar, ThemeSprites::UI("slider_track"));
    GameObject& fillArea = Build::Stretched(bar, "FillArea");
    GameObject& fill = Build::Stretched(fillArea, "Fill");
    Build::Picture(fill, ThemeSprites::UI("slider_fill"));
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill.Transform());
    slider.SetValue(0);

    auto& widget = root.AddComponent<UIGameScoreTarget>();
    widget.Bind({.txtTargetScore = &target,
                 .txtCurrentScore = &current,
                 .sliderScore = &slider,
                 .objTextGroup = &texts});
    return widget;
}

}  // namespace Velmora::scripts::UI
