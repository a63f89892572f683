/*
 * Turns three score overlays on and off through their objects' active state; two of them also
 * drive animators, which are skipped when absent. The new-best banner adds a sound if a sound
 * manager is available.
 */
#include "screens/effects/ScoreBanners.h"

#include "screens/effects/EffectSound.h"

namespace Velmora::scripts::UI {

void GameUINewBest::Show() {
    GetGameObject().SetActive(true);
    if (spineAnimator != nullptr) spineAnimator->Player().SetTrigger(ShowNewRecordTips);
    if (animator != nullptr) animator->Player().Play(OpenState);
    if (GameLogic::ISoundManager* sound = EffectSound::Get())
        sound->PlaySound(Constant::SoundType::NewRecord, -1);
}

void GameUINewBest::Hide() {
    GetGameObject().SetActive(false);
}

void GameUIScoreShine::Awake() {
    if (animator == nullptr) animator = GetComponent<engine::Animator>();
}

void GameUIScoreShine::Shine() {
    // Without an animator the object is not even activated.
    if (animator == nullptr) return;
    GetGameObject().SetActive(true);
    // The bool holds until StopShine clears it, while the trigger is set anew by each call, so a
    // repeated call adds a shine to a beat already running.
    animator->Player().SetBool(BeatState, true);
    animator->Player().SetTrigger(ShineState);
}

void GameUIScoreShine::StopShine() {
    if (animator == nullptr) return;
    animator->Player().SetBool(BeatState, false);
}

void NoSpaceLeftTips::Awake() {
    if (_animator == nullptr) _animator = GetComponent<engine::Animator>();
}

void NoSpaceLeftTips::Show() {
    GetGameObject().SetActive(true);
}

void NoSpaceLeftTips::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace Velmora::scripts::UI
