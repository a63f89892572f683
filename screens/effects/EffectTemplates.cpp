#include "screens/effects/EffectTemplates.h"

#include "engine/anim/AnimatorController.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/scene/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/UIBuild.h"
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
constexpr float kCellPitch = 117.0F;
constexpr float kLineLength = 8 * kCellPitch;
// Where the trail comet's head lies along its picture, from the left.
constexpr float kTrailHeadShare = 324.0F / 384.0F;

constexpr std::pair<PraiseType, const char*> kPraiseNames[] = {
    {PraiseType::Good, "Good"},
    {PraiseType::Great, "Great"},
    {PraiseType::Excellent, "Excellent"},
    {PraiseType::Perfect, "Perfect"},
    {PraiseType::Unbelievable, "Unbelievable"},
};

// The lettering pictures carry their glow and shadow around the letters: about this share of
// the picture's height on each side (the score pop's plain digits have no glow, only a
// narrow shadow edge).
constexpr float kComboGlow = 0.15F;
constexpr float kPopGlow = 0.04F;
// Neighbouring letters of a word let their outlines meet by this share of the height; a word
// space is this share of the word's height.
constexpr float kLetterJoinShare = 0.03F;
constexpr float kWordSpaceShare = 0.18F;
// The combo plate reaches this far beyond the line's ends, together.
constexpr float kComboPlatePadding = 90.0F;

float GlyphHeight(const std::optional<engine::Sprite>& sprite) {
    return sprite ? sprite->Size().y : 0.0F;
}

float GlowWidth(const std::optional<engine::Sprite>& sprite, float glow) {
    return GlyphHeight(sprite) * glow;
}

float InkWidth(const std::optional<engine::Sprite>& sprite, float glow) {
    return sprite ? sprite->Size().x - 2 * GlowWidth(sprite, glow) : 0.0F;
}

// The spacing that pulls glyph pictures of this lettering together like the letters of a word.
float GlyphSpacing(const std::optional<engine::Sprite>& sample, float glow) {
    return -(2 * GlowWidth(sample, glow) + GlyphHeight(sample) * kLetterJoinShare);
}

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

GameEffect::BlockPieceClearEffect& BuildBlockPieceCellClearEffect(engine::GameObject& root) {
    // One cell of the wave: a flash that opens over the cell and a few shards.
    engine::GameObject& flash = root.CreateChild("Flash");
    AddImage(flash, ThemeSprites::Main("fx_burst"));
    flash.Transform().SetSizeDelta({200, 200});
    auto& flashGroup = flash.AddComponent<engine::CanvasGroup>();
    flashGroup.SetAlpha(0);

    engine::GameObject& burst = root.CreateChild("Particles");
    auto settings = engine::particles::presets::ClearBurst(kCellPitch);
    settings.sprite = "fx_spark";
    auto& particles = burst.AddComponent<engine::ParticleGraphic>(std::move(settings));
    particles.SetAtlas(ThemeSprites::MainAtlas());

    AnimationClip clip(0.44);
    clip.AddTrack(AlphaTrack(flashGroup, {{0, 1}, {0.5, 0.75}, {1, 0}}));
    clip.AddTrack(ScaleTrack(flash.Transform(), {{0, 0.35F}, {1, 1.1F, Ease::OutQuad}}));
    root.AddComponent<engine::Animator>(
        PlayedState(GameEffect::BoardBlockLineClearEffectBase::ShowState, std::move(clip)));
    return root.AddComponent<GameEffect::BlockPieceClearEffect>();
}

void BuildClearTrail(engine::GameObject& root) {
    // Turned as a whole along its line; the comet's head sits on the trail's position.
    engine::GameObject& content = root.CreateChild("Content");
    engine::GameObject& streak = content.CreateChild("Streak");
    auto& image = AddImage(streak, ThemeSprites::Main("fx_trail"));
    const float width = image.GetSprite() ? image.GetSprite()->Size().x : 0.0F;
    streak.Transform().SetAnchoredPosition({-width * kTrailHeadShare + width / 2, 0});

    engine::GameObject& shine = content.CreateChild("Particleshine");
    auto settings = engine::particles::presets::TrailShine();
    settings.sprite = "fx_spark";
    auto& particles = shine.AddComponent<engine::ParticleGraphic>(std::move(settings));
    particles.SetAtlas(ThemeSprites::MainAtlas());
}

GameEffect::BoardBlockLineClearStyle3& BuildBoardBlockLineClearStyle3(engine::GameObject& root) {
    return BuildLineClear<GameEffect::BoardBlockLineClearStyle3>(root);
}

UIComboText& BuildUIComboText(engine::GameObject& root) {
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto wordSprite = ThemeSprites::Main("combo_word");
    auto crossSprite = ThemeSprites::Main("combo_x");
    auto digitSprite = ThemeSprites::Main("combo_digit_0");
    // The line "Combo x4" is laid out from the letters' ink, centred for a one-digit count:
    // a word space after "Combo", then "x" and the digits close together like one word.
    const float wordInk = InkWidth(wordSprite, kComboGlow);
    const float crossInk = InkWidth(crossSprite, kComboGlow);
    const float digitInk = InkWidth(digitSprite, kComboGlow);
    const float space = GlyphHeight(wordSprite) * kWordSpaceShare;
    const float join = GlyphHeight(crossSprite) * kLetterJoinShare;
    const float line = wordInk + space + crossInk - join + digitInk;
    const float wordLeft = -line / 2;
    const float crossLeft = wordLeft + wordInk + space;
    const float digitsLeft = crossLeft + crossInk - join;

    engine::GameObject& plate = root.CreateChild("Plate");
    auto& plateImage = AddImage(plate, ThemeSprites::Main("combo_plate"));
    plateImage.SetType(engine::Image::Type::Sliced);
    plate.Transform().SetSizeDelta({line + kComboPlatePadding, 150});
    engine::GameObject& word = root.CreateChild("Word");
    AddImage(word, wordSprite);
    word.Transform().SetAnchoredPosition({wordLeft + wordInk / 2, 0});
    engine::GameObject& number = root.CreateChild("Number");
    engine::GameObject& cross = number.CreateChild("X");
    AddImage(cross, crossSprite);
    cross.Transform().SetAnchoredPosition({crossLeft + crossInk / 2, 0});
    engine::GameObject& digits = number.CreateChild("Digits");
    // The label starts at its object with the first picture's glow.
    digits.Transform().SetAnchoredPosition({digitsLeft - GlowWidth(digitSprite, kComboGlow), 0});
    auto& label = digits.AddComponent<SpriteLabel>(DigitGlyphs("combo_digit_"),
                                                   GlyphSpacing(digitSprite, kComboGlow),
                                                   SpriteLabel::Align::Left);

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
    auto& plain = score.AddComponent<SpriteLabel>(
        DigitGlyphs("pop_", "pop_plus"), GlyphSpacing(ThemeSprites::Main("pop_0"), kPopGlow));
    engine::GameObject& strong = root.CreateChild("ScoreStrong");
    auto& strongLabel = strong.AddComponent<SpriteLabel>(
        DigitGlyphs("pop_strong_", "pop_strong_plus"),
        GlyphSpacing(ThemeSprites::Main("pop_strong_0"), kComboGlow));

    AnimationClip open = PopClip(1.2, root.Transform(), group, 0.5F, false);
    open.AddTrack([&score, &strong](double t) {
        const float rise = static_cast<float>(60 * t);
        score.Transform().SetAnchoredPosition({0, rise});
        strong.Transform().SetAnchoredPosition({0, rise});
    });
    auto& animator = root.AddComponent<engine::Animator>(
        TriggeredState(UIGamePopScore::OpenState, std::move(open)));

    // The praise of a clear shows, and sounds, once: as the praise word that stands under the
    // pop. The pop has no praise icon of its own and leaves the praise sound to that word.
    auto& pop = root.AddComponent<UIGamePopScore>();
    pop._animator = &animator;
    pop.txtScore = &plain;
    pop.txtScoreStrong = &strongLabel;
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
    // Lettered like the screen's other labels: the bold face with their soft shadow.
    Build::Label(label, "No space left!", {.size = 64});
    auto& tips = root.AddComponent<NoSpaceLeftTips>();
    root.SetActive(false);
    return tips;
}

}  // namespace Velmora::scripts::UI
