#pragma once

#include "app_shell/sound/AudioConstant.h"
#include "game_rules/ports/ISoundManager.h"
#include "game_rules/ports/PraiseType.h"
#include "game_rules/ports/SoundType.h"

#include <optional>

namespace Velmora::scripts::UI {

// The combo sound and praise rules both game screens use on a line clear.
struct ComboPraiseRules {
    static constexpr int ComboMax = Constant::AudioConstant::ComboMax;

    // None for a count of 0 or less; Combo for 1 and above ComboMax; Combo2 to Combo10 for
    // 2 to 10 and Combo11 above that, within ComboMax.
    static Constant::SoundType ComboSoundType(int comboCount);
    // Plays the combo sound of the count; nothing for None.
    static void PlayComboSound(GameLogic::ISoundManager& sound, int comboCount);

    // The praise of a clear of that many rows plus columns at once: under 2 None, 2 Good,
    // 3 Great, 4 Excellent, 5 and more Perfect. Unbelievable is only for a cleared board.
    static GameLogic::PraiseType GetPraiseType(int clearCount);

    // The voice of a praise level; none for None.
    static std::optional<Constant::SoundType> PraiseSoundType(GameLogic::PraiseType praise);
    // Plays the voice of the praise when it has one.
    static void PlayPraiseSound(GameLogic::ISoundManager* sound, GameLogic::PraiseType praise);
};

}  // namespace Velmora::scripts::UI
