#pragma once

#include "game_rules/GameType.h"

#include <cstdint>

namespace Velmora::scripts::GameLogic {

// The player data the rules read and write (AccountComponent).
class IGameAccount {
  public:
    virtual ~IGameAccount() = default;

    // Raises the stored "GameTimes_{0}" ({0} the mode's value name) by 1, saves at once and
    // returns the new count.
    virtual std::int32_t AddGamePlayTime(Constant::GameType gameType) = 0;

    // "IsAdventureUnlocked" above 0.
    virtual bool IsAdventureUnlocked() const = 0;
    // Only on a change: stores the flag, marks the Adventure entry new and fires
    // AdventureModeUnlockEventArgs.
    virtual void SetIsAdventureUnlocked(bool unlocked) = 0;

    // "PlayClassicGameCount", 0 when absent; written with the store's next save.
    virtual std::int32_t PlayClassicGameCount() const = 0;
    virtual void SetPlayClassicGameCount(std::int32_t count) = 0;
};

}  // namespace Velmora::scripts::GameLogic
