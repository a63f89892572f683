/*
 * Holds the two counts of one treasure goal, target and collected, and derives from them whether
 * the number or the tick is seen. SetItem chooses the picture, SetTargetNum sets both counts, and
 * AddCollectNum raises the collected one as treasures land. FlyTo connects two goals of the same
 * item: it hides this one, flies a temporary copy of it to the other, and has that other goal
 * reveal its state on landing. For such a landing to reveal anything, the receiving goal is set up
 * with refreshUI false, which keeps its number hidden until then.
 */
#include "screens/adventure/GameTreasureCollectTarget.h"

#include "engine/scene/Animator.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/adventure/UIGameTreasureCollect.h"
#include "screens/adventure/UIGouItem.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/TreasureRows.h"
#include "screens/common/UIBuild.h"
#include "screens/effects/EffectSound.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace Velmora::scripts::UI {

void GameTreasureCollectTarget::SetItem(std::optional<DataTables::DRTreasure> row,
                                        std::int32_t itemId) {
    drTreasure_ = std::move(row);
    // The row's own id wins; the passed id counts only when there is no row.
    itemId_ = drTreasure_ ? drTreasure_->ItemId() : itemId;
    UpdateSprite();
}

void GameTreasureCollectTarget::UpdateSprite() {
    if (!parts_.imgTreasure) return;
    std::optional<engine::Sprite> sprite;
    if (drTreasure_) sprite = TreasureRows::Sprite(drTreasure_->SpriteAsset());
    // An item without its row still shows the atlas's picture of that id when there is one.
    if (!sprite && itemId_ > 0) sprite = ThemeSprites::Main(fmt::format("treasure_{0}", itemId_));
    // With neither picture found, the image is left as it was.
    if (!sprite) return;
    // A picture built before its sprite was known is drawn clear until it has one.
    Build::ShowArrivedPicture(*parts_.imgTreasure, std::move(*sprite));
}

std::int32_t GameTreasureCollectTarget::NeedNum() const {
    // Collecting more than asked is allowed, so the difference is held at zero: a target of 5 with
    // 7 collected needs 0, not -2.
    return std::max(targetNum_ - currentNum_, 0);
}

bool GameTreasureCollectTarget::Active() const {
    return GetGameObject().ActiveSelf();
}

void GameTreasureCollectTarget::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

bool GameTreasureCollectTarget::ShowNumber() const {
    if (parts_.numberObject) return parts_.numberObject->ActiveSelf();
    return parts_.txtNumber && parts_.txtNumber->GetGameObject().ActiveSelf();
}

void GameTreasureCollectTarget::SetShowNumber(bool shown) {
    if (parts_.numberObject)
        parts_.numberObject->SetActive(shown);
    else if (parts_.txtNumber)
        parts_.txtNumber->GetGameObject().SetActive(shown);
}

void GameTreasureCollectTarget::SetTargetNum(std::int32_t num, std::int32_t gotNum,
                                             bool refreshUI) {
    targetNum_ = num;
    currentNum_ = gotNum;
    UpdateNumText();
    // The number is hidden even when a refresh follows, because ShowInitEffect brings it back only
    // if something is still needed. Without the refresh the text is already right but stays
    // unseen.
    SetShowNumber(false);
    if (refreshUI) ShowInitEffect();
}

void GameTreasureCollectTarget::UpdateNumText() {
    if (parts_.txtNumber) parts_.txtNumber->SetText(std::to_string(NeedNum()));
}

void GameTreasureCollectTarget::ShowInitEffect() {
    // This switches the plate on, while HideEnough below switches on the object around it; both
    // are needed for the number to appear. A goal whose target is 0 goes straight to the tick.
    if (NeedNum() > 0) SetShowNumber(true);
    if (NeedNum() <= 0)
        ShowEnough();
    else
        HideEnough();
}

void GameTreasureCollectTarget::ShowEnough() {
    if (parts_.gouItem) parts_.gouItem->Show();
    if (parts_.objText) parts_.objText->SetActive(false);
}

void GameTreasureCollectTarget::HideEnough() {
    if (parts_.gouItem) parts_.gouItem->Hide();
    if (parts_.objText) parts_.objText->SetActive(true);
}

void GameTreasureCollectTarget::AddCollectNum(std::int32_t num) {
    // Taken before the addition and left unclamped, so the tick is shown only by the call that
    // crosses zero. With target 5 and 3 collected, adding 4 goes from 2 needed to 0 and shows it;
    // a further treasure starts from -2 and only flashes.
    const std::int32_t neededBefore = targetNum_ - currentNum_;
    currentNum_ += num;
    UpdateNumText();
    PlayFlash();
    if (neededBefore > 0 && NeedNum() == 0) ShowEnough();
}

void GameTreasureCollectTarget::PlayFlash() {
    // Counted even when there is no sound manager or animator to play anything.
    ++flashCount_;
    if (GameLogic::ISoundManager* sound = EffectSound::Get())
        sound->PlaySound(GameLogic::SoundType::GotTreasure, -1);
    if (parts_.animator) parts_.animator->Player().SetTrigger(FlashTrigger);
}

std::optional<engine::tween::SequenceHandle> GameTreasureCollectTarget::FlyTo(
    UIGameTreasureCollect& gameRow, engine::GameObject& targetFlyContainer,
    const Builder& builder) {
    GameTreasureCollectTarget* target = gameRow.GetTreasureCollectTarget(itemId_);
    // Leaving here changes nothing: this goal stays visible and no copy has been made.
    if (!target || !builder) return std::nullopt;

    // The pose is read in world terms, since the copy gets a different parent from this goal.
    const engine::Vector3 startPosition = Transform().Position();
    const engine::Vector3 startScale = Transform().LocalScale();
    const float startRotation = Transform().Rotation();
    const engine::Vector3 targetScale = target->Transform().LocalScale();
    const float targetRotation = target->Transform().Rotation();

    engine::GameObject& copyObject =
        targetFlyContainer.CreateChild(fmt::format("flyItem_{0}", itemId_));
    GameTreasureCollectTarget& copy = builder(copyObject);
    copy.SetItem(drTreasure_, itemId_);
    copy.GetGameObject().Transform().SetSizeDelta(Transform().SizeDelta());
    // The copy takes over from here; this goal is not shown again by the flight.
    SetActive(false);
    copy.SetShowNumber(false);
    // Only the picture travels, so the copy's number, text object and tick are all put away.
    if (copy.parts_.objText) copy.parts_.objText->SetActive(false);
    if (copy.parts_.gouItem) copy.parts_.gouItem->Hide();
    engine::RectTransform& rect = copyObject.Transform();
    rect.SetPosition(startPosition);
    rect.SetLocalScale(startScale);
    rect.SetRotation(startRotation);

    engine::tween::TweenManager& tweens = engine::tween::TweenManager::Current();
    // The copy may go before it lands (the screen closes): every step reads it weakly.
    const engine::WeakRef<engine::GameObject> flying(copyObject);
    // A little sideways first, so the copy swings into its goal rather than sliding.
    const engine::Vector3 end = target->Transform().Position();
    const std::vector<engine::Vector2> path{startPosition.XY(),
                                            startPosition.XY() + engine::Vector2{1, -1}, end.XY()};
    engine::tween::MotionHandle move = tweens.Path(
        [flying](engine::Vector2 world) {
            if (engine::GameObject* object = flying.Get()) {
                engine::RectTransform& at = object->Transform();
                // The path is planar; depth stays whatever the copy has.
                at.SetPosition({world.x, world.y, at.Position().z});
            }
        },
        path, FlySeconds);
    move.SetEase(engine::tween::Ease::InOutQuad);
    auto scale = engine::tween::ScaleTo(tweens, rect, targetScale, FlySeconds);
    scale.SetEase(engine::tween::Ease::InOutQuad);
    auto turn = tweens.ToAngle(
        [flying] {
            engine::GameObject* object = flying.Get();
            // The angle is only a placeholder once the copy is gone, as the setter then does
            // nothing.
            return object ? object->Transform().Rotation() : 0.0F;
        },
        [flying](float degrees) {
            if (engine::GameObject* object = flying.Get()) object->Transform().SetRotation(degrees);
        },
        targetRotation, FlySeconds);
    turn.SetEase(engine::tween::Ease::InOutQuad);

    engine::tween::SequenceHandle sequence = tweens.Sequence();
    // Move, scale and turn start together and last FlySeconds each, so the callback below runs
    // after all three have ended.
    sequence.Append(move).Join(scale).Join(turn);
    // The goal is held weakly as well, apart from the copy, so that the copy is still cleaned up
    // if the goal has gone.
    const engine::WeakRef<GameTreasureCollectTarget> landing(*target);
    sequence.AppendCallback([landing, flying] {
        if (GameTreasureCollectTarget* goal = landing.Get()) {
            // PlayFlash and not AddCollectNum: the landing reveals the goal's counts and must not
            // change them.
            goal->PlayFlash();
            goal->ShowInitEffect();
        }
        if (engine::GameObject* object = flying.Get()) {
            // Hidden first, so the copy and the goal are not seen on top of each other however
            // soon Destroy takes effect.
            object->SetActive(false);
            object->GetScene().Destroy(*object);
        }
    });
    return sequence;
}

}  // namespace Velmora::scripts::UI
