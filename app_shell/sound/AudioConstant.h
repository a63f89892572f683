#pragma once

#include "game_rules/ports/PraiseType.h"
#include "game_rules/ports/SoundType.h"

#include <optional>

namespace Velmora::scripts::Constant {

struct AudioConstant {
    // Combo counts above this get the plain Combo sound.
    static constexpr int ComboMax = 7;

    // The sound of a praise; none for no praise.
    static constexpr std::optional<SoundType> PraiseSoundTypes(GameLogic::PraiseType praise) {
        switch (praise) {
            case GameLogic::PraiseType::Good:
                return SoundType::Good;
            case GameLogic::PraiseType::Great:
                return SoundType::Great;
            case GameLogic::PraiseType::Excellent:
                return SoundType::Excellent;
            case GameLogic::PraiseType::Perfect:
                return SoundType::Prefect;
            case GameLogic::PraiseType::Unbelievable:
                return SoundType::Unbelievable;
            case GameLogic::PraiseType::None:
                break;
        }
        return std::nullopt;
    }
};

}  // namespace Velmora::scripts::Constant
