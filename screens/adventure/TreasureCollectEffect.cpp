/*
 * Carries one treasure icon from its cell to a goal in a single tween sequence that opens with a
 * sound and ends with the caller's action. The icon has to be parented, placed and shown before
 * FlyRotateTo, which takes its current local position as the start. After the flight, Release ends
 * the use, and the icon can be shown again.
 */
#include "screens/adventure/TreasureCollectEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game_rules/ports/ISoundManager.h"
#include "screens/common/ThemeSprites.h"
#include "screens/common/TreasureRows.h"
#include "screens/common/UIBuild.h"
#include "screens/effects/EffectSound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Velmora::scripts::UI {

double TreasureCollectEffect::FlySeconds(float distance) {
    // 1320 units take 1.2 seconds; 330 would take 0.3 and is raised to 0.5, 2200 would take 2 and
    // is cut to 1.5.
    return std::clamp(static_cast<double>(distance) / UnitsPerSecond, MinFlySeconds, MaxFlySeconds);
}

void TreasureCollectEffect::Release() {
    if (release_) {
        // With an action set, OnRelease is not called from here; the reset is left to that action.
        release_(*this);
        return;
    }
    OnRelease();
}

void TreasureCollectEffect::Show(const std::optional<DataTables::DRTreasure>& treasure,
                                 int itemId) {
    // A finished flight leaves the icon at 0.8, and OnRelease resets the rotation but not the
    // scale.
    Transform().SetLocalScale({1, 1, 1});
    std::optional<engine::Sprite> sprite;
    if (treasure) sprite = TreasureRows::Sprite(treasure->SpriteAsset());
    if (!sprite && itemId > 0) sprite = ThemeSprites::Main(fmt::format("treasure_{0}", itemId));
    if (sprite) UpdateSprite(std::move(sprite));
    GetGameObject().SetActive(true);
}

void TreasureCollectEffect::UpdateSprite(std::optional<engine::Sprite> sprite) {
    if (!img_ || !sprite) return;
    Build::ShowArrivedPicture(*img_, std::move(*sprite));
}

engine::tween::SequenceHandle TreasureCollectEffect::FlyRotateTo(engine::Vector3 worldPosition,
                                                                 std::function<void()> action) {
    engine::RectTransform& rect = Transform();
    const engine::GameObject* parent = GetGameObject().Parent();
    // The move tween works on the local position, so the goal is brought into the parent's space;
    // the distance, and with it the duration, is measured there too.
    const engine::Vector3 end =
        parent ? parent->Transform().InverseTransformPoint(worldPosition) : worldPosition;
    rect.SetLocalScale({0.5F, 0.5F, 1});
    const engine::Vector3 start = rect.LocalPosition();
    const float distance = std::hypot(end.x - start.x, end.y - start.y);
    const double flySeconds = FlySeconds(distance);

    engine::tween::TweenManager& tweens = engine::tween::TweenManager::Current();
    const engine::WeakRef<engine::GameObject> self(GetGameObject());
    auto move = tweens.To<engine::Vector3>(
        [self] {
            engine::GameObject* object = self.Get();
            return object ? object->Transform().LocalPosition() : engine::Vector3{};
        },
        [self](engine::Vector3 at) {
            if (engine::GameObject* object = self.Get()) object->Transform().SetLocalPosition(at);
        },
        {end.x, end.y, start.z}, flySeconds);
    move.SetEase(engine::tween::Ease::InQuint).SetSnapping(true);

    engine::tween::SequenceHandle sequence = tweens.Sequence();
    // The sound is a step of the sequence, so it plays when the sequence runs and not when it is
    // built.
    sequence.AppendCallback([] {
        if (GameLogic::ISoundManager* sound = EffectSound::Get())
            sound->PlaySound(GameLogic::SoundType::TreasureAppear, -1);
    });
    // The steps add up to FlightSeconds: for 1320 units, 0.25 growing, 0.35 holding and 1.2 flying
    // make 1.8 seconds. The last scale and the half turn share the move's duration, so all three
    // end together.
    sequence.Join(engine::tween::ScaleTo(tweens, rect, {1.2F, 1.2F, 1}, AppearSeconds));
    sequence.AppendInterval(HoldSeconds);
    sequence.Append(move);
    sequence.Join(engine::tween::ScaleTo(tweens, rect, {0.8F, 0.8F, 1}, flySeconds));
    sequence.Join(engine::tween::RotateZ(tweens, rect, 180.0F, flySeconds));
    sequence.AppendCallback(std::move(action));
    return sequence;
}

void TreasureCollectEffect::OnRelease() {
    used_ = false;
    GetGameObject().SetActive(false);
    Transform().SetLocalRotation(0.0F);
}

}  // namespace Velmora::scripts::UI
