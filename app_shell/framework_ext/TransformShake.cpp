/*
 * Shakes a transform around one recorded rest position. Shake makes sure that position is known,
 * ends the running tween, puts the object back and only then starts a new tween, keeping its
 * handle so that the next shake can end it.
 */
#include "app_shell/framework_ext/TransformShake.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/SceneTweens.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace zq_game_library::ZQ::TransformHelper {

void TransformShake::Start() {
    // Shake may already have run this; recording again in mid-shake would take a displaced
    // position as the rest position.
    if (started_) return;
    started_ = true;
    initPosition_ = Transform().LocalPosition();
}

void TransformShake::Shake(float duration, float strength, int vibrato, float randomness) {
    // A shake asked for in the frame the object was made still knows where it rests.
    Start();
    ClearShake();
    Transform().SetLocalPosition(initPosition_);
    auto* tweens = engine::tween::TweenManager::TryCurrent();
    // Without a tween manager the object simply stays at rest.
    if (tweens == nullptr) return;
    engine::tween::ShakeSettings settings;
    settings.duration = duration;
    settings.strength = {strength, strength, strength};
    settings.vibrato = vibrato;
    settings.randomness = randomness;
    settings.snapping = false;
    settings.fadeOut = true;
    twShake_ = engine::tween::ShakeAnchored(*tweens, Transform(), settings);
}

void TransformShake::ClearShake() {
    twShake_.Kill();
    twShake_ = {};
}

}  // namespace zq_game_library::ZQ::TransformHelper
