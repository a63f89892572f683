/*
 * Maps combo counts and clear sizes to sounds and praise levels, and plays the result through the
 * given sound service. It keeps no state, and each Play method uses its matching lookup and stays
 * silent when that yields nothing.
 */
#include "screens/effects/ComboPraiseRules.h"

namespace Velmora::scripts::UI {

using Constant::SoundType;
using GameLogic::PraiseType;

SoundType ComboPraiseRules::ComboSoundType(int comboCount) {
    if (comboCount <= 0) return SoundType::None;
    if (comboCount == 1 || comboCount > ComboMax) return SoundType::Combo;
    // Offsets from Combo2, so Combo2 to Combo10 must stay consecutive in the enum: a count of 5
    // gives Combo2 + 3, which is Combo5.
    if (comboCount <= 10)
        return static_cast<SoundType>(static_cast<int>(SoundType::Combo2) + comboCount - 2);
    return SoundType::Combo11;
}

void ComboPraiseRules::PlayComboSound(GameLogic::ISoundManager& sound, int comboCount) {
    const SoundType type = ComboSoundType(comboCount);
    if (type != SoundType::None) sound.PlaySound(type, -1);
}

PraiseType ComboPraiseRules::GetPraiseType(int clearCount) {
    if (clearCount < 2) return PraiseType::None;
    switch (clearCount) {
        case 2:
            return PraiseType::Good;
        case 3:
            return PraiseType::Great;
        case 4:
            return PraiseType::Excellent;
        default:
            return PraiseType::Perfect;
    }
}

std::optional<SoundType> ComboPraiseRules::PraiseSoundType(PraiseType praise) {
    return Constant::AudioConstant::PraiseSoundTypes(praise);
}

void ComboPraiseRules::PlayPraiseSound(GameLogic::ISoundManager* sound, PraiseType praise) {
    // The service may be null here, unlike in PlayComboSound, which takes a reference.
    if (sound == nullptr) return;
    if (auto type = PraiseSoundType(praise)) sound->PlaySound(*type, -1);
}

}  // namespace Velmora::scripts::UI
