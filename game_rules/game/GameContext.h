#pragma once

#include "framework/events/EventBus.h"
#include "framework/pool/ReferencePool.h"
#include "game_rules/game/IBlockGeneratorFactory.h"
#include "game_rules/ports/IGameAccount.h"
#include "game_rules/ports/IGameItemPool.h"
#include "game_rules/ports/ISoundManager.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace Velmora::scripts::GameLogic {

// The services a game reaches, handed to it when it is made; the application keeps all of them
// alive longer than any game.
struct GameContext {
    using RemoteDoubleValueFn = std::function<double(std::string_view key, double defVal)>;
    using UtcNowFn = std::function<std::chrono::system_clock::time_point()>;

    GameFramework::EventBus& Event;
    // Where the game's event records come from; the bus gives them back to its own pool.
    GameFramework::ReferencePool& EventPool;
    ISoundManager& SoundManager;
    IGameAccount& Account;
    IGameItemPool& GameItemPool;
    IBlockGeneratorFactory& BlockGeneratorFactory;
    // A remote configuration number (AdConfig.DoubleValue); empty gives the default.
    RemoteDoubleValueFn RemoteDoubleValue;
    // Wall-clock time for StartTime and the end record's Duration; empty uses the system clock.
    UtcNowFn UtcNow;

    double GetRemoteDouble(std::string_view key, double defVal) const {
        return RemoteDoubleValue ? RemoteDoubleValue(key, defVal) : defVal;
    }
    std::chrono::system_clock::time_point Now() const {
        return UtcNow ? UtcNow() : std::chrono::system_clock::now();
    }
};

}  // namespace Velmora::scripts::GameLogic
