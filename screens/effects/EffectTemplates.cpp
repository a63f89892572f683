#include "screens/effects/EffectTemplates.h"

#include "engine/anim/AnimatorController.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/scene/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/Text.h"
#include "screens/common/ThemeSprites.h"
#include "screens/effects/BoardBlockLineClearEffect.h"
#include "screens/effects/ScoreBanners.h"
#include "screens/effects/SpriteLabel.h"
#include "screens/effects/UIComboText.h"
#include "screens/effects/UIGamePopScore.h"
#include "screens/effects/UIPopPraiseText.h"

#include <string>
#include <utility>

namespace Velmora::scripts::UI {

namespace {

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::tween::Ease;
using engine::tween::KeyframeCurve;
using GameLogic::PraiseType;

// Eight cells at the board's pitch.
constexpr float kLineLength = 8 * 117.0F;

constexpr std::pair<PraiseType, const char*> kPraiseNames[] = {
    {PraiseType::Good, "Good"},
    {PraiseType::Great, "Great"},
    {PraiseType::Excellent, "Excellent"},
    {PraiseType::Perfect, "Perfect"},
    {PraiseType::Unbelievable, "Unbelievable"},
};

engine::Image& AddImage(engine::GameObject& object, std::optional<engine::Sprite> sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    const bool hasSprite = sprite.has_value();
    image.SetSprite(std::move(sprite));
    if (hasSprite) image.SetNativeSize();
    return image;
}

// A uniform scale curve over a clip's normalised time.
AnimationClip::Track ScaleTrack(engine::RectTransform& rect, KeyframeCurve<float> curve) {
    return [&rect, curve = std::move(curve)](double t) {
        const float s = curve.Evaluate(t);
        rect.SetLocalScale({s, s, 1});
    };
}

AnimationClip::Track AlphaTrack(engine::CanvasGroup& group, KeyframeCurve<float> curve) {
    return [&group, curve = std::move(curve)](double t) { group.SetAlpha(curve.Evaluate(t)); };
}

// The lettering's entrance: grows from `from` past its size and settles, holds, then fades
// out over the last quarter; fading in over the first tenth when asked.
AnimationClip PopClip(double seconds, engine::RectTransform& rect, engine::CanvasGroup& group,
                      float from, bool fadeIn) {
    AnimationClip clip(seconds);
    clip.AddTrack(ScaleTrack(rect, {{0, from}, {0.2, 1.12F, Ease::OutBack}, {0.3, 1}}));
    if (fadeIn)
        clip.AddTrack(AlphaTrack(group, {{0, 0}, {0.1, 1}, {0.75, 1}, {1, 0}}));
    else
        clip.AddTrack(AlphaTrack(group, {{0, 1}, {0.75, 1}, {1, 0}}));
    return clip;
}

// A state to rest in and one state that Play starts.
AnimatorController PlayedState(const std::string& name, AnimationClip clip) {
    AnimatorController controller;
    controller.AddState("Idle", AnimationClip(0)).AddState(name, std::move(clip));
    return controller;
}

// A state to rest in and one played state, reached by a trigger of the same name or by Play.
AnimatorController TriggeredState(const std::string& name, AnimationClip clip) {
    AnimatorController controller = PlayedState(name, std::move(clip));
    controller.AddTrigger(name).AddTransition(
        {.to = name, .when = {engine::anim::Trigger(name)}, .toSelf = true});
    return controller;
}

template <class Effect>
Effect& BuildLineClear(engine::GameObject& root) {
    engine::GameObject& shine = root.CreateChild("LineShine");
    auto& shineImage = AddImage(shine, ThemeSprites::Main("fx_line_shine"));
    shine.Transform().SetSizeDelta({kLineLength, 90});
    auto& shineGroup = shine.AddComponent<engine::CanvasGroup>();
    shineGroup.SetAlpha(0);
    static_cast<void>(shineImage);

    engine::GameObject& burst = root.CreateChild("Particles");
    auto settings = engine::particles::presets::ClearBurst(kLineLength);
    settings.sprite = "fx_spark";
    auto& particles = burst.AddComponent<engine::ParticleGraphic>(std::move(settings));
    particles.SetAtlas(ThemeSprites::MainAtlas());

    AnimationClip clip(0.45);
    clip.AddTrack(AlphaTrack(shineGroup, {{0, 1}, {0.7, 0.8}, {1, 0}}));
    clip.AddTrack(ScaleTrack(shine.Transform(), {{0, 0.9F}, {1, 1.05F, Ease::OutQuad}}));
    root.AddComponent<engine::Animator>(
        PlayedState(GameEffect::BoardBlockLineClearEffectBase::ShowState, std::move(clip)));
    return root.AddComponent<Effect>();
}

}  // namespace

GameEffect::BlockPieceClearEffect& BuildBlockPieceClearEffect(engine::GameObject& root) {
    return BuildLineClear<GameEffect::BlockPieceClearEffect>(root);
}

GameEffect::BoardBlockLineClearStyle3& BuildBoardBlockLineClearStyle3(engine::GameObject& root) {
    return BuildLineClear<GameEffect::BoardBlockLineClearStyle3>(root);
}

UIComboText& BuildUIComboText(engine::GameObject& root) {
    auto& group = root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& plate = root.CreateChild("Plate");
    auto& plateImage = AddImage(plate, ThemeSprites::Main("combo_plate"));
    plateImage.SetType(engine::Image::Type::Sliced);
    plate.Transform().SetSizeDelta({420, 150});
    engine::GameObject& word = root.CreateChild("Word");
    AddImage(word, ThemeSprites::Main("combo_word"));
    word.Transform().SetAnchoredPosition({-60, 0});
    engine::GameObject& number = root.CreateChild("Number");
    number.Transform().SetAnchoredPosition({130, 0});
    engine::GameObject& cross = number.CreateChild("X");
    AddImage(cross, ThemeSprites::Main("combo_x"));
    cross.Transform().SetAnchoredPosition({-40, 0});
    engine::GameObject& digits = number.CreateChild("Digits");
    digits.Transform().SetAnchoredPosition({20, 0});
    auto& label = digits.AddComponent<SpriteLabel>(DigitGlyphs("combo_digit_"));

    auto& properties = root.AddComponent<UIComboText_Properties>();
    properties.comboNumText = &label;
    properties.comboNumObj = &number;

    AnimationClip show = PopClip(0.9, root.Transform(), group, 0.4F, true);
    root.AddComponent<engine::Animator>(TriggeredState(UIComboText::ShowTrigger, std::move(show)));
    return root.AddComponent<UIComboText>();
}

UIGamePopScore& BuildUIGamePopScore(engine::GameObject& root) {
    auto& group = root.AddComponent<engine::CanvasGroup>();
    engine::GameObject& score = root.CreateChild("Score");
    auto& plain = score.AddComponent<SpriteLabel>(DigitGlyphs("pop_", "pop_plus"));
    engine::GameObject& strong = root.CreateChild("ScoreStrong");
    auto& strongLabel =
        strong.AddComponent<SpriteLabel>(DigitGlyphs("pop_strong_", "pop_strong_plus"));
    engine::GameObject& praise = root.CreateChild("Praise");
    praise.Transform().SetAnchoredPosition({0, 90});
    auto& praiseImage = AddImage(praise, std::nullopt);
    praise.SetActive(false);

    AnimationClip open = PopClip(1.2, root.Transform(), group, 0.5F, false);
    open.AddEvent(0.1, "PlayPraiseSound");
    open.AddTrack([&score, &strong](double t) {
        const float rise = static_cast<float>(60 * t);
        score.Transform().SetAnchoredPosition({0, rise});
        strong.Transform().SetAnchoredPosition({0, rise});
    });
    auto& animator = root.AddComponent<engine::Animator>(
        TriggeredState(UIGamePopScore::OpenState, std::move(open)));

    auto& pop = root.AddComponent<UIGamePopScore>();
    pop._animator = &animator;
    pop.objPraise = &praise;
    pop.imgPraiseType = &praiseImage;
    pop.txtScore = &plain;
    pop.txtScoreStrong = &strongLabel;
    for (const auto& [type, name] : kPraiseNames)
        if (auto sprite = ThemeSprites::Main(std::string("praise_icon_") + name))
            pop._praiseTypeSpriteDictionary.emplace(type, *sprite);
    animator.Player().On("PlayPraiseSound", [&pop] { pop.PlayPraiseSound(); });
    return pop;
}

UIPopPraiseText& BuildUIPopPraiseText(engine::GameObject& root) {
    auto& selector = root.AddComponent<UIPraiseTextObjSelector>();
    for (const auto& [type, name] : kPraiseNames) {
        engine::GameObject& word = root.CreateChild(name);
        AddImage(word, ThemeSprites::Main(std::string("praise_") + name));
        word.SetActive(false);
        selector._praiseTypeObjectDictionary.emplace(type, &word);
    }
    auto& group = root.AddComponent<engine::CanvasGroup>();
    AnimationClip open = PopClip(1.4, root.Transform(), group, 0.2F, false);
    open.AddEvent(1.4, "OnAnimationShowCompleted");
    auto& animator = root.AddComponent<engine::Animator>(
        PlayedState(UIPopPraiseText::OpenState, std::move(open)));
    auto& text = root.AddComponent<UIPopPraiseText>();
    animator.Player().On("OnAnimationShowCompleted", [&text] { text.OnAnimationShowCompleted(); });
    return text;
}

GameUINewBest& BuildGameUINewBest(engine::GameObject& root) {
    engine::GameObject& ribbon = root.CreateChild("Ribbon");
    AddImage(ribbon, ThemeSprites::UI("ribbon_new_best"));
    auto& group = root.AddComponent<engine::CanvasGroup>();
    AnimationClip open = PopClip(1.8, ribbon.Transform(), group, 0.3F, true);
    open.AddEvent(1.8, "OnShowCompleted");
    auto& animator =
        root.AddComponent<engine::Animator>(PlayedState(GameUINewBest::OpenState, std::move(open)));
    auto& banner = root.AddComponent<GameUINewBest>();
    banner.animator = &animator;
    animator.Player().On("OnShowCompleted", [&banner] { banner.OnShowCompleted(); });
    root.SetActive(false);
    return banner;
}

GameUIScoreShine& BuildGameUIScoreShine(engine::GameObject& root) {
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    engine::GameObject& glow = root.CreateChild("Glow");
    AddImage(glow, ThemeSprites::Main("fx_score_shine"));

    AnimationClip shine(0.4);
    shine.AddTrack(AlphaTrack(group, {{0, 0}, {0.3, 1}, {1, 0.6F}}));
    shine.AddTrack(ScaleTrack(glow.Transform(), {{0, 0.8F}, {0.4, 1.2F}, {1, 1}}));
    AnimationClip beat(0.6, true);
    beat.AddTrack(AlphaTrack(group, {{0, 0.6F}, {0.5, 1}, {1, 0.6F}}));
    beat.AddTrack(ScaleTrack(glow.Transform(), {{0, 1}, {0.5, 1.08F}, {1, 1}}));
    AnimationClip idle(0.2);
    idle.AddTrack(AlphaTrack(group, {{0, 0.6F}, {1, 0}}));

    AnimatorController controller;
    controller.AddBool(GameUIScoreShine::BeatState)
        .AddTrigger(GameUIScoreShine::ShineState)
        .AddState("Idle", std::move(idle))
        .AddState("Shine", std::move(shine))
        .AddState("Beat", std::move(beat))
        .AddTransition({.to = "Shine",
                        .when = {engine::anim::Trigger(GameUIScoreShine::ShineState)},
                        .toSelf = true})
        .AddTransition({.from = "Shine",
                        .to = "Beat",
                        .when = {engine::anim::IsTrue(GameUIScoreShine::BeatState)},
                        .atEnd = true})
        .AddTransition({.from = "Shine",
                        .to = "Idle",
                        .when = {engine::anim::IsFalse(GameUIScoreShine::BeatState)},
                        .atEnd = true})
        .AddTransition({.from = "Beat",
                        .to = "Idle",
                        .when = {engine::anim::IsFalse(GameUIScoreShine::BeatState)}});
    auto& animator = root.AddComponent<engine::Animator>(std::move(controller));
    auto& scoreShine = root.AddComponent<GameUIScoreShine>();
    scoreShine.animator = &animator;
    root.SetActive(false);
    return scoreShine;
}

NoSpaceLeftTips& BuildNoSpaceLeftTips(engine::GameObject& root) {
    engine::GameObject& panel = root.CreateChild("Panel");
    auto& panelImage = AddImage(panel, ThemeSprites::UI("toast_bg"));
    panelImage.SetType(engine::Image::Type::Sliced);
    panel.Transform().SetSizeDelta({720, 150});
    engine::GameObject& label = root.CreateChild("Text");
    label.Transform().SetSizeDelta({680, 120});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("No space left!");
    text.SetFontSize(64);
    text.SetRaycastTarget(false);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    auto& tips = root.AddComponent<NoSpaceLeftTips>();
    root.SetActive(false);
    return tips;
}

}  // namespace Velmora::scripts::UI
